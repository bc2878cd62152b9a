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
  const int carried = CarriedCount(*_gameManager);
  _gameManager->FireFlyInventoryItem(_type, _player->GetInventoryPosition(carried),
                                     cabin->View->AimPosition(), _item->Model().Duration);
  TakeFromStack();
}

// A stick touched on the tick the countdown ends leaves this state before the item finishes in that same
// tick: the towel then goes back at the leaving and out again when the cabin takes it.
void PlayerPassInventoryState::OnItemFinished() {
  _handedOver = true;
  if (!_taken) TakeFromStack();
  PlayerItemState::OnItemFinished();
}

// A hand-over cut short gives the towel back, on purpose: the cabin never got it.
void PlayerPassInventoryState::Dispose() {
  PlayerItemState::Dispose();
  if (!_handedOver && _taken) PutBackOnStack();
}

void PlayerPassInventoryState::TakeFromStack() {
  GameModel& model = _gameManager->Model;
  auto handed = std::find(model.Inventories.begin(), model.Inventories.end(), _type);
  if (handed == model.Inventories.end()) return;
  model.Inventories.erase(handed);
  _taken = true;
  model.Save();
  model.SetChanged();
}

void PlayerPassInventoryState::PutBackOnStack() {
  GameModel& model = _gameManager->Model;
  model.Inventories.push_back(_type);
  _taken = false;
  model.Save();
  model.SetChanged();
}

}  // namespace Game::Level::Player::PlayerState
