/*
 * Starts the cleaning sound and the view's Clean on the item's node, then leaves the rest of the
 * start to PlayerItemState.
 */
#include "game/characters/player/states/PlayerCleaningState.h"

#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/places/items/ItemController.h"
#include "game/shell/BMUtils.h"

namespace Game::Level::Player::PlayerState {

void PlayerCleaningState::Initialize() {
  BMUtils::PlaySFX("SFX_Clean");
  _player->View()->Clean(&_item->node());
  PlayerItemState::Initialize();
}

}  // namespace Game::Level::Player::PlayerState
