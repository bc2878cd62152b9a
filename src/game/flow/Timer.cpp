/*
 * Passes each engine callback on to its listeners and derives the one-second tick.
 */
#include "game/flow/Timer.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Game {

Timer::Timer() : _lastTime(ReadClock()) {}

double Timer::ReadClock() {
  return engine::Time::timeAsDouble();
}

void Timer::Tick() {
  const double now = ReadClock();
  const double previous = _lastTime;
  _lastTime = now;
  _tickListener.Invoke();
  // From 3.98 to 4.01 fires; from 3.98 to 6.20 also fires just once.
  if (std::floor(now) > std::floor(previous)) _oneSecondTickListener.Invoke();
}

void Timer::PostTick() {
  _postTickListener.Invoke();
}

void Timer::FixedTick() {
  _fixedTickListener.Invoke();
}

}  // namespace Game
