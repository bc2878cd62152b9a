/*
 * Shows the version, the saved hotel's icon and a bar that fills with time, then hides itself.
 * Show resets the clock before it starts listening to the timer, whose ticks drive everything
 * after.
 */
#include "game/ui/huds/SplashScreenHudMediator.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameModel.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"

namespace Game {

const InjectionTable& SplashScreenHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<SplashScreenHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&SplashScreenHudMediator::_config>(),
      Inject::Private<&SplashScreenHudMediator::_timer>());
  return table;
}

void SplashScreenHudMediator::Show() {
  _view->AppVersionText()->SetText("v" + engine::Application::Version());
  _duration = _config->SplashScreenDuration;
  _elapsed = 0.0f;
  SetIcon();
  UpdateBar();
  Listen<&SplashScreenHudMediator::OnTICK>(_timer->TICK());
}

void SplashScreenHudMediator::SetIcon() {
  // The saved model is loaded here just to learn the current hotel; if no configured hotel
  // matches, the icon keeps its sprite.
  const GameModel model = GameModel::Load(*_config);
  for (const HotelConfig& hotel : _config->Hotels) {
    if (hotel.SceneIndex == model.Hotel) {
      _view->Icon()->sprite = hotel.Icon;
      return;
    }
  }
}

void SplashScreenHudMediator::UpdateBar() {
  // After 1 of 4 seconds the fill is 0.25. A duration of zero or less gives a full bar instead of
  // a division by zero.
  _view->FillBarImage()->SetFillAmount(_duration > 0.0f ? _elapsed / _duration : 1.0f);
}

void SplashScreenHudMediator::OnTICK() {
  UpdateBar();
  _elapsed += engine::Time::deltaTime();
  if (_elapsed >= _duration) InternalHide();
}

}  // namespace Game
