#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Paces a windowed run to a steady frame rate as the display sees it: what is kept on the grid is the
// moment each frame is shown, not the moment its work starts, so a frame that takes longer to make still
// reaches the screen a period after the one before. A frame is shown in two steps: WaitToShow once it is
// made (drawing finished), then the show itself (the swap), then Shown. The wait ends early by what
// showing has lately taken, so the show completes when the frame is due.
// Frames fall due on a fixed grid, one period apart, so a frame shown a little late is made up by the next
// one instead of shifting every later frame, as a display's refresh would. The wait sleeps until shortly
// before its end and spins the rest: a sleeping thread wakes late by as much as the scheduler pleases (a
// millisecond or more on a busy machine), so the margin left for spinning follows the latest wake-ups,
// growing at once after a late one and shrinking slowly after punctual ones. A frame ready more than a
// period late starts the grid anew from its show: the game is not rushed through a burst of short frames
// to catch up.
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
  // The wait never ends earlier than this for the show: a show that once took longer (the display
  // server busy for a moment) would otherwise take that much from every frame's work for a second.
  // One that always takes longer is late by the same amount every frame, which the display sees as even.
  static constexpr int64_t kMaxShowLead = 2'000'000;

  explicit FramePacer(int framesPerSecond, Clock clock = SteadyClock,
                      SleepUntil sleepUntil = SleepUntilSteady);

  void SetLimited(bool limited) { _limited = limited; }
  bool limited() const { return _limited; }
  // Starts anew: the next frame is shown as soon as it is made (the first frame of a run waits for
  // nothing), and the grid runs from that show.
  void Restart();
  // Waits until the made frame is to be shown: its due time less the show's lead (at once when
  // unlimited, or when it is late).
  void WaitToShow();
  // The frame has been shown: learns what showing it took and gives the seconds since the previous frame
  // was shown (or since Restart).
  float Shown();
  // How long before a frame is due the sleep ends, in nanoseconds.
  int64_t spinMargin() const { return _spinMargin; }
  // How long before a frame is due the show starts, in nanoseconds.
  int64_t showLead() const { return _showLead; }
  int64_t period() const { return _period; }

  static int64_t SteadyClock();
  static void SleepUntilSteady(int64_t time);

 private:
  void Wait(int64_t until);

  int64_t _period;
  Clock _clock;
  SleepUntil _sleepUntil;
  bool _limited = true;
  int64_t _due = 0;  // when the frame being made is to be on screen
  int64_t _showStarted = 0;
  int64_t _lastShown = 0;
  int64_t _spinMargin = 2 * kMinSpinMargin;
  int64_t _showLead = 0;
  bool _gridFromNextShow = true;
};

}  // namespace engine
