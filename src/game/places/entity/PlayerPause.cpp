#include "game/places/entity/PlayerPause.h"

#include "game/flow/GameManager.h"

namespace Game {

void PlayerPause::Pause(GameManager& /*gameManager*/) {}

}  // namespace Game
