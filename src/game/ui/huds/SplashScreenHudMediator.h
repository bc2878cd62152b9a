#pragma once

#include "game/ui/Mediator.h"
#include "game/ui/huds/SplashScreenHudView.h"

namespace Game {

class GameConfig;
class Timer;

// Shows the splash for the configured time of frame time, then closes itself. The bar shows the time
// that had passed before the current frame.
class SplashScreenHudMediator : public Mediator<SplashScreenHudView> {
 public:
  const InjectionTable& InjectionPoints() const override;

  void Show() override;

  void SetIcon();
  void UpdateBar();
  void OnTICK();

  float Elapsed() const { return _elapsed; }

 private:
  GameConfig* _config = nullptr;
  Timer* _timer = nullptr;
  float _duration = 0.0f;
  float _elapsed = 0.0f;
};

}  // namespace Game
