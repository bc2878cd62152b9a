#include "game/flow/Timer.h"

#include <cmath>

#include "engine/Time.h"

namespace Game {

Timer::Timer() : _lastTime(ReadClock()) {}

float Timer::ReadClock() {
  return static_cast<float>(engine::Time::TickCount()) / 1000.0f;
}

void Timer::Tick() {
  const float now = ReadClock();
  const float previous = _lastTime;
  _lastTime = now;
  _tickListener.Invoke();
  if (std::floor(now) > std::floor(previous)) _oneSecondTickListener.Invoke();
}

void Timer::PostTick() {
  _postTickListener.Invoke();
}

void Timer::FixedTick() {
  _fixedTickListener.Invoke();
}

}  // namespace Game
