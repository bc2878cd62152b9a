/*
 * Looks on each tick for the closest used item and, if its type and the player's load allow,
 * switches to the state that works it. The item states are made anew for each switch because they
 * take the item as an argument, whereas walking uses the cached state. Working an item therefore
 * always starts from here, and the base class goes on handling cash and the camera meanwhile.
 */
#include "game/characters/player/states/PlayerIdleState.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/player/states/PlayerCleaningState.h"
#include "game/characters/player/states/PlayerElevatorState.h"
#include "game/characters/player/states/PlayerGetInventoryState.h"
#include "game/characters/player/states/PlayerOnItemState.h"
#include "game/characters/player/states/PlayerPassInventoryState.h"
#include "game/characters/player/states/PlayerReceptionState.h"
#include "game/characters/player/states/PlayerWalkState.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/Log.h"
#include "game/flow/Timer.h"
#include "game/kinds/ItemType.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Player::PlayerState {

void PlayerIdleState::Initialize() {
  PlayerFindEntityState::Initialize();
  _player->View()->NavMeshAgent()->SetEnabled(false);
  _player->View()->Idle(CarriedCount(*_gameManager));
  Listen<&PlayerIdleState::OnIdleTick>(_timer->TICK());
}

void PlayerIdleState::OnIdleTick() {
  FindItem();
  // Read after the item search, so a held stick ends the tick in the walk state even if an item
  // was just found.
  if (_gameView->Joystick->IsTouched) _player->SwitchToState<PlayerWalkState>();
}

namespace {

// What the player hands over at an item: towels to cabins, nothing anywhere else.
InventoryType HandOverTypeOf(ItemType type) {
  return type == ItemType::Cabine ? InventoryType::Towel : InventoryType::None;
}

}  // namespace

void PlayerIdleState::FindItem() {
  ItemController* item = _gameManager->FindClosestUsedItem();
  if (item == nullptr || TryWork(item)) return;
  Log::Warning("Not implemented ItemType: " + ItemTypeName(item->Type()));
}

// Each branch checks its conditions before switching, so a false result means the player is still
// idle.
bool PlayerIdleState::TryWork(ItemController* item) {
  // Duration is the work left on the item, which the item states count down; at zero or below
  // there is nothing to do.
  const bool running = item->Model().Duration > 0.0f;
  const std::vector<InventoryType>& carried = _gameManager->Model.Inventories;
  switch (item->Type()) {
    case ItemType::ReceptionDesk:
      if (!running) return false;
      _player->SwitchToState(std::make_unique<PlayerReceptionState>(item));
      return true;
    // Purchases, like the ShowHud case below, are entered whatever the countdown says.
    case ItemType::BuyUpdate:
      _player->SwitchToState(std::make_unique<PlayerOnItemState>(item));
      return true;
    case ItemType::Clean:
      if (!running) return false;
      _player->SwitchToState(std::make_unique<PlayerCleaningState>(item));
      return true;
    case ItemType::Cabine:
      // A cabin needs both work left and a towel in hand: with 3 seconds left but no towel
      // carried, the player stays idle.
      if (!running || std::find(carried.begin(), carried.end(), InventoryType::Towel) == carried.end())
        return false;
      _player->SwitchToState(std::make_unique<PlayerPassInventoryState>(item, HandOverTypeOf(item->Type())));
      return true;
    case ItemType::ShowHud:
      _player->SwitchToState(std::make_unique<PlayerElevatorState>(item));
      return true;
    case ItemType::UtilityTowel:
      // Strictly below the maximum, since one more towel is about to be added: with a maximum of
      // 4, carrying 3 passes and carrying 4 does not.
      if (!running || CarriedCount(*_gameManager) >= _config->InventoryMax) return false;
      _player->SwitchToState(std::make_unique<PlayerGetInventoryState>(item));
      return true;
    default:
      return false;
  }
}

}  // namespace Game::Level::Player::PlayerState
