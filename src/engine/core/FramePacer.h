#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Paces a windowed run to a steady frame rate. Frames fall due on a fixed grid, one period apart, so a frame
// that ends a little late is made up by the next one instead of shifting every later frame. The wait sleeps
// until shortly before the frame is due and spins the rest: a sleeping thread wakes late by as much as the
// scheduler pleases (a millisecond or more on a busy machine), so the margin left for spinning follows the
// latest wake-ups, growing at once after a late one and shrinking slowly after punctual ones. A frame that
// ends more than a period late starts the grid anew from its end: the game is not rushed through a burst of
// short frames to catch up.
// Unlimited (to measure the frame work itself), the wait returns at once and only measures.
class FramePacer {
 public:
  // Monotonic nanoseconds.
  using Clock = std::function<int64_t()>;
  // Sleeps until about that time of the clock; waking later is allowed, earlier is not.
  using SleepUntil = std::function<void(int64_t)>;

  static constexpr int64_t kMinSpinMargin = 500'000;
  // A frame is never spun away for more than this; a wake-up later than that shows as a late frame.
  static constexpr int64_t kMaxSpinMargin = 4'000'000;

  explicit FramePacer(int framesPerSecond, Clock clock = SteadyClock,
                      SleepUntil sleepUntil = SleepUntilSteady);

  void SetLimited(bool limited) { _limited = limited; }
  bool limited() const { return _limited; }
  // Starts the grid at the clock's now: the next frame falls due a period from now.
  void Restart();
  // Waits until the next frame is due (returns at once when unlimited) and gives the seconds since the
  // previous call (or since Restart).
  float WaitForNextFrame();
  // How long before a frame is due the sleep ends, in nanoseconds.
  int64_t spinMargin() const { return _spinMargin; }
  int64_t period() const { return _period; }

  static int64_t SteadyClock();
  static void SleepUntilSteady(int64_t time);

 private:
  void Wait(int64_t due);

  int64_t _period;
  Clock _clock;
  SleepUntil _sleepUntil;
  bool _limited = true;
  int64_t _due = 0;
  int64_t _last = 0;
  int64_t _spinMargin = 2 * kMinSpinMargin;
};

}  // namespace engine
