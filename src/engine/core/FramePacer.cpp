#include "engine/core/FramePacer.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

namespace engine {

namespace {
constexpr int64_t kNanosPerSecond = 1'000'000'000;
}  // namespace

FramePacer::FramePacer(int framesPerSecond, Clock clock, SleepUntil sleepUntil)
    : _period(kNanosPerSecond / std::max(framesPerSecond, 1)),
      _clock(std::move(clock)),
      _sleepUntil(std::move(sleepUntil)) {
  Restart();
}

void FramePacer::Restart() {
  _last = _due = _clock();
}

float FramePacer::WaitForNextFrame() {
  _due += _period;
  int64_t now = _clock();
  if (!_limited || now - _due > _period) {
    // Unlimited, or so late that catching up would rush the next frames: the grid starts again here.
    _due = now;
  } else if (now < _due) {
    Wait(_due);
    now = _clock();
  }
  const float delta = static_cast<float>(static_cast<double>(now - _last) / kNanosPerSecond);
  _last = now;
  return delta;
}

void FramePacer::Wait(int64_t due) {
  const int64_t wakeAt = due - _spinMargin;
  if (_clock() < wakeAt) {
    _sleepUntil(wakeAt);
    const int64_t lateBy = std::max<int64_t>(_clock() - wakeAt, 0);
    // Twice the latest oversleep covers the next one most of the time; the margin decays by a 64th a frame
    // (half in about 0.7 s) once wake-ups are punctual again.
    _spinMargin =
        std::clamp(std::max(_spinMargin - _spinMargin / 64, 2 * lateBy), kMinSpinMargin, kMaxSpinMargin);
  }
  while (_clock() < due) {
  }
}

int64_t FramePacer::SteadyClock() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
}

void FramePacer::SleepUntilSteady(int64_t time) {
  // An absolute deadline: a signal that interrupts the sleep does not stretch it.
  timespec until{static_cast<time_t>(time / kNanosPerSecond), static_cast<long>(time % kNanosPerSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

}  // namespace engine
