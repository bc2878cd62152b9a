/*
 * Starts taking a towel: the player stands idle, the common item start runs, and a towel is sent
 * flying from the pile to the carried stack. The carried items are only counted here, not changed.
 */
#include "game/characters/player/states/PlayerGetInventoryState.h"

#include <stdexcept>

#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/flow/GameManager.h"
#include "game/places/items/ItemUtilityController.h"

namespace Game::Level::Player::PlayerState {

void PlayerGetInventoryState::Initialize() {
  // The cast also yields null for a null item, and the throw comes before the view or the clock is
  // touched.
  auto* utility = dynamic_cast<ItemUtilityController*>(_item);
  if (utility == nullptr) throw std::logic_error("PlayerGetInventoryState: the item is not a utility pile");
  _player->View()->PlayAnimation(AnimationType::Idle);
  PlayerItemState::Initialize();
  const int carried = CarriedCount(*_gameManager);
  // With 2 items carried the towel heads for index 3, which is 0.3 above the holder. The target is
  // worked out once, at the start of the flight.
  _gameManager->FireFlyInventoryItem(InventoryType::Towel, utility->View->AimPosition(),
                                     _player->GetInventoryPosition(carried + 1), _item->Model().Duration);
}

}  // namespace Game::Level::Player::PlayerState
