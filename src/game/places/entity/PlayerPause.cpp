/*
 * Hands the player's controller a newly built pause state on each call, so no pause reuses an
 * earlier one's state object.
 */
#include "game/places/entity/PlayerPause.h"

#include <memory>

#include "game/characters/player/PlayerController.h"
#include "game/characters/player/states/PlayerPauseState.h"
#include "game/flow/GameManager.h"

namespace Game {

void PlayerPause::Pause(GameManager& gameManager) {
  if (gameManager.Player == nullptr) return;
  gameManager.Player->SwitchToState(std::make_unique<Level::Player::PlayerState::PlayerPauseState>());
}

}  // namespace Game
