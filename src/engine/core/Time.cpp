/*
 * Reads and writes the current engine's clock, so values change with whichever engine is current;
 * only the real-time readings go to the system's monotonic clock.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

namespace {
int64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Whole milliseconds, rounded down: 5 s and 250,900,000 ns give 5250.
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
}  // namespace

float Time::deltaTime() {
  return Engine::Current().clock().deltaTime;
}
float Time::time() {
  return Engine::Current().clock().time;
}
double Time::timeAsDouble() {
  return Engine::Current().clock().elapsed;
}

float Time::fixedDeltaTime() {
  return Engine::Current().clock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
  Engine::Current().clock().fixedDeltaTime = step;
}
int64_t Time::frameCount() {
  return Engine::Current().clock().frameCount;
}

float Time::realtimeSinceStartup() {
  // Subtracted as 64-bit integers first, since a float could not hold a large uptime to the
  // millisecond.
  return static_cast<float>(MonotonicMs() - Engine::Current().clock().realStartMs) / 1000.0f;
}

int32_t Time::TickCount() {
  auto& clock = Engine::Current().clock();
  if (clock.tickClock) return clock.tickClock();
  // Engine time in whole milliseconds: identical runs under a fixed frame time.
  return static_cast<int32_t>(std::llround(clock.elapsed * 1000.0));
}

void Time::SetTickClock(TickClock tickClock) {
  Engine::Current().clock().tickClock = std::move(tickClock);
}

int32_t Time::SystemTickCount() {
  // Keeps the low 31 bits: never negative, and back to 0 after 2^31 ms, about 24.9 days.
  return static_cast<int32_t>(MonotonicMs() & 0x7fffffff);
}

}  // namespace engine
