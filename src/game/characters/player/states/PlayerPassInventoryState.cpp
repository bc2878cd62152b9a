#include "game/characters/player/states/PlayerPassInventoryState.h"

#include <algorithm>
#include <stdexcept>

#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/flow/GameManager.h"
#include "game/places/items/ItemToiletController.h"

namespace Game::Level::Player::PlayerState {

void PlayerPassInventoryState::Initialize() {
  auto* cabin = dynamic_cast<ItemToiletController*>(_item);
  if (cabin == nullptr) throw std::logic_error("PlayerPassInventoryState: the item is not a cabin");
  _player->View()->PlayAnimation(AnimationType::Idle);
  PlayerItemState::Initialize();
  GameModel& model = _gameManager->Model;
  const int carried = CarriedCount(*_gameManager);
  _gameManager->FireFlyInventoryItem(_type, _player->GetInventoryPosition(carried),
                                     cabin->View->AimPosition(), _item->Model().Duration);
  auto handed = std::find(model.Inventories.begin(), model.Inventories.end(), _type);
  if (handed != model.Inventories.end()) model.Inventories.erase(handed);
  model.Save();
  model.SetChanged();
}

}  // namespace Game::Level::Player::PlayerState
