/*
 * Shows the player idle with its carried load, then lets the inherited tick notify the item each
 * time in place of running its countdown.
 */
#include "game/characters/player/states/PlayerOnItemState.h"

#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Player::PlayerState {

void PlayerOnItemState::Initialize() {
  _player->View()->Idle(CarriedCount(*_gameManager));
  PlayerItemState::Initialize();
}

void PlayerOnItemState::PlayerOnItem() {
  _item->FirePlayerOnItem();
}

}  // namespace Game::Level::Player::PlayerState
