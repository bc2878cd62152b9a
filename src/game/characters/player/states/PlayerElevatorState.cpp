/*
 * Shows the gym list as an additional HUD, puts the player in the idle pose for its carried count
 * and then runs the common item start.
 */
#include "game/characters/player/states/PlayerElevatorState.h"

#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/framework/Inject.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/HotelsHudMediator.h"

namespace Game::Level::Player::PlayerState {

// The base table is passed along, so inherited fields such as _gameManager, used in Initialize,
// are filled together with _hudManager.
const InjectionTable& PlayerElevatorState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<PlayerElevatorState>(
      PlayerItemState::InjectionPoints(), Inject::Private<&PlayerElevatorState::_hudManager>());
  return table;
}

void PlayerElevatorState::Initialize() {
  _hudManager->ShowAdditional<HotelsHudMediator>();
  _player->View()->Idle(CarriedCount(*_gameManager));
  PlayerItemState::Initialize();
}

}  // namespace Game::Level::Player::PlayerState
