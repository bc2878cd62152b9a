#pragma once

#include <functional>

#include "engine/core/EngineService.h"

namespace engine {

// The device's vibration motor. A desktop has none, so a buzz goes nowhere until a platform that has one
// plugs its motor in; headless too. Every buzz asked for is counted, so tests see the game ask for it.
// One per engine (Engine::Service<Vibrator>()).
class Vibrator : public EngineService {
 public:
  using Motor = std::function<void(int milliseconds)>;

  void SetMotor(Motor motor) { _motor = std::move(motor); }
  void Vibrate(int milliseconds);
  // Buzzes asked for since the engine started.
  int buzzes() const { return _buzzes; }

  void OnPhase(FramePhase) override {}

 private:
  Motor _motor;
  int _buzzes = 0;
};

}  // namespace engine
