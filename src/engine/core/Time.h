#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Frame time of the engine that is running. Static accessors, like the engine's other services; the values
// belong to the current Engine.
class Time {
 public:
  using TickClock = std::function<int32_t()>;

  static float deltaTime();
  static float time();
  // The same, in double precision: whole seconds stay exact over long runs.
  static double timeAsDouble();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static int64_t frameCount();
  // Seconds of real time since the engine started (not affected by a fixed frame time).
  static float realtimeSinceStartup();

  // The system's millisecond tick count (32-bit, like the platform's). Comes from an injectable clock:
  // by default it follows the engine's own time (deterministic under a fixed frame time); the windowed
  // app installs the real monotonic clock; tests install their own.
  static int32_t TickCount();
  static void SetTickClock(TickClock clock);
  // The real monotonic clock in milliseconds since system start.
  static int32_t SystemTickCount();
};

}  // namespace engine
