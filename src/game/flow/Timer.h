#pragma once

#include "game/framework/BaseOneListener.h"
#include "game/framework/Delegate.h"
#include "game/framework/OneListener.h"

namespace Game {

// The game's frame clock. States and modules subscribe to its ticks in Initialize and leave in Dispose;
// listeners get no elapsed time (they read the engine's frame time). ONE_SECOND_TICK fires on the first
// frame after each change of the whole second of game time, once per frame at most.
//
// Game time, not the system's clock, on purpose: a headless run at a fixed frame time fast-forwards, and
// a replay must tick on the same frames as its recording, so the second must follow the frames. In a
// window the frame time is the measured one, and game time runs with the wall clock.
class Timer {
 public:
  using Listeners = BaseOneListener<Delegate<>>;

  Timer();

  Listeners& TICK() { return _tickListener; }
  Listeners& POST_TICK() { return _postTickListener; }
  Listeners& FIXED_TICK() { return _fixedTickListener; }
  Listeners& ONE_SECOND_TICK() { return _oneSecondTickListener; }

  // Called by the start-up component: once per frame, once per frame after the engine's other per-frame
  // work, and once per physics step.
  void Tick();
  void PostTick();
  void FixedTick();

 private:
  static double ReadClock();

  OneListener<> _tickListener;
  OneListener<> _postTickListener;
  OneListener<> _fixedTickListener;
  OneListener<> _oneSecondTickListener;
  double _lastTime;
};

}  // namespace Game
