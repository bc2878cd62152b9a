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
  _lastShown = _showStarted = _due = _clock();
  _gridFromNextShow = true;
}

void FramePacer::WaitToShow() {
  _due += _period;
  const int64_t showAt = _due - _showLead;
  const int64_t now = _clock();
  if (!_limited || _gridFromNextShow || now - showAt > _period) {
    // Unlimited, the first frame (shown as soon as it is drawn), or so late that catching up would rush
    // the next frames: the grid starts again with this frame's show.
    _due = now + _showLead;
    _gridFromNextShow = false;
  } else if (now < showAt) {
    Wait(showAt);
  }
  _showStarted = _clock();
}

float FramePacer::Shown() {
  const int64_t now = _clock();
  // Up at once to the latest show, down by a 16th a frame after quicker ones (half in about 0.2 s): a frame
  // late by a slow swap now and then costs less than taking its time from every frame's work for long.
  _showLead = std::clamp(std::max(_showLead - _showLead / 16, now - _showStarted), int64_t{0}, kMaxShowLead);
  const float delta = static_cast<float>(static_cast<double>(now - _lastShown) / kNanosPerSecond);
  _lastShown = now;
  return delta;
}

void FramePacer::Wait(int64_t until) {
  const int64_t wakeAt = until - _spinMargin;
  if (_clock() < wakeAt) {
    _sleepUntil(wakeAt);
    const int64_t lateBy = std::max<int64_t>(_clock() - wakeAt, 0);
    // Twice the latest oversleep covers the next one most of the time; the margin decays by a 64th a frame
    // (half in about 0.7 s) once wake-ups are punctual again.
    _spinMargin =
        std::clamp(std::max(_spinMargin - _spinMargin / 64, 2 * lateBy), kMinSpinMargin, kMaxSpinMargin);
  }
  while (_clock() < until) {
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
