/*
 * Supplies what the player states share: the injection point for _player, added to those of the
 * framework's State, and the carried count, read from the game model's Inventories.
 */
#include "game/characters/player/states/PlayerState.h"

#include "game/characters/player/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/framework/Inject.h"

namespace Game::Level::Player::PlayerState {

const InjectionTable& PlayerState::InjectionPoints() const {
  static const InjectionTable table =
      Inject::Points<PlayerState>(State::InjectionPoints(), Inject::Protected<&PlayerState::_player>());
  return table;
}

int PlayerState::CarriedCount(const GameManager& gameManager) {
  return static_cast<int>(gameManager.Model.Inventories.size());
}

}  // namespace Game::Level::Player::PlayerState
