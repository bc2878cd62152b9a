#include "game/characters/player/states/PlayerIdleState.h"

#include "engine/NavMeshAgent.h"
#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/player/states/PlayerWalkState.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/Timer.h"

namespace Game::Level::Player::PlayerState {

void PlayerIdleState::Initialize() {
  PlayerFindEntityState::Initialize();
  _player->View()->NavMeshAgent()->SetEnabled(false);
  _player->View()->Idle(CarriedCount(*_gameManager));
  _timer->TICK().Add(Delegate<>::Of<&PlayerIdleState::OnIdleTick>(this));
}

void PlayerIdleState::Dispose() {
  PlayerFindEntityState::Dispose();
  _timer->TICK().Remove(Delegate<>::Of<&PlayerIdleState::OnIdleTick>(this));
}

void PlayerIdleState::OnIdleTick() {
  FindItem();
  if (_gameView->Joystick->IsTouched) _player->SwitchToState<PlayerWalkState>();
}

void PlayerIdleState::FindItem() {}

}  // namespace Game::Level::Player::PlayerState
