/*
 * Poses the player at the desk and turns them toward it before the inherited item countdown
 * starts.
 */
#include "game/characters/player/states/PlayerReceptionState.h"

#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Player::PlayerState {

void PlayerReceptionState::Initialize() {
  _player->View()->Reception();
  // Negated, so the player looks against the item's own forward direction.
  _player->Node().SetRotation(engine::LookRotation(-_item->node().forward()));
  PlayerItemState::Initialize();
}

}  // namespace Game::Level::Player::PlayerState
