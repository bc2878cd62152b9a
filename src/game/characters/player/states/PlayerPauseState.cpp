/*
 * Keeps the player standing until the joystick is touched. Entering shows the idle pose for the
 * current load and subscribes to the tick; the first tick that finds a touch switches to the walk
 * state.
 */
#include "game/characters/player/states/PlayerPauseState.h"

#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/player/states/PlayerWalkState.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"

namespace Game::Level::Player::PlayerState {

const InjectionTable& PlayerPauseState::InjectionPoints() const {
  // The base class's points are chained in ahead of the three services. Initialize uses the
  // manager and the timer, so injection has to come first.
  static const InjectionTable table = Inject::Points<PlayerPauseState>(
      PlayerState::InjectionPoints(), Inject::Protected<&PlayerPauseState::_gameView>(),
      Inject::Protected<&PlayerPauseState::_timer>(), Inject::Protected<&PlayerPauseState::_gameManager>());
  return table;
}

void PlayerPauseState::Initialize() {
  _player->View()->Idle(CarriedCount(*_gameManager));
  Listen<&PlayerPauseState::OnPauseTick>(_timer->TICK());
}

void PlayerPauseState::OnPauseTick() {
  if (_gameView->Joystick->IsTouched) _player->SwitchToState<PlayerWalkState>();
}

}  // namespace Game::Level::Player::PlayerState
