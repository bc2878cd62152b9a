/*
 * Subscribes two handlers for the time the player is free: one looks for a cash pile on each tick,
 * the other picks the camera's sector once a second. A derived state calls this Initialize from
 * its own and then adds its handlers, as the idle state does.
 */
#include "game/characters/player/states/PlayerFindEntityState.h"

#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/entity/EntityController.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Player::PlayerState {

const InjectionTable& PlayerFindEntityState::InjectionPoints() const {
  // Built once, on the first call, and extended from the base table so that the base's injected
  // fields are filled too.
  static const InjectionTable table = Inject::Points<PlayerFindEntityState>(
      PlayerState::InjectionPoints(), Inject::Protected<&PlayerFindEntityState::_timer>(),
      Inject::Protected<&PlayerFindEntityState::_gameManager>(),
      Inject::Protected<&PlayerFindEntityState::_gameView>(),
      Inject::Protected<&PlayerFindEntityState::_config>());
  return table;
}

void PlayerFindEntityState::Initialize() {
  Listen<&PlayerFindEntityState::OnSecondTick>(_timer->ONE_SECOND_TICK());
  Listen<&PlayerFindEntityState::OnFindEntityTick>(_timer->TICK());
}

// Cash piles are collected on the way: the player's state does not change.
void PlayerFindEntityState::OnFindEntityTick() {
  if (ItemController* pile = _gameManager->FindClosestCollectibles()) pile->FirePlayerOnItem();
}

void PlayerFindEntityState::OnSecondTick() {
  const EntityController* entity = _gameManager->FindClosestEntity(_config->EntityRadius);
  // With no entity found the sign falls to 0, which brings the rig back to a yaw of 0 degrees.
  _gameView->CameraController->SetSign(entity != nullptr ? entity->CameraAngleSign : 0);
}

}  // namespace Game::Level::Player::PlayerState
