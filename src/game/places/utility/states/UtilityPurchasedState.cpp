/*
 * Keeps the station's piles in a cycle of armed, picked up and resting. AddItem arms a pile and
 * listens for its finish, OnItemFinished gives the towel and sets its rest to zero, and OnTick
 * counts the rest up and arms it again.
 */
#include "game/places/utility/states/UtilityPurchasedState.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemController.h"
#include "game/places/utility/UtilityController.h"

namespace Game::Level::Utility::UtilityState {

void UtilityPurchasedState::Initialize() {
  UtilityView& view = _utility->View();
  // Shown as bought for as long as it is stocked; nothing of it is stored.
  _utility->Model().SetIsPurchased(true);
  ShowMeshes(true);
  view.HideWallsHiddenState();
  _itemsMap.clear();
  for (ItemController* pile : _utility->Items()) {
    // Starting at the full delay marks the pile as armed, so OnTick leaves it alone.
    _itemsMap.emplace_back(pile, _delay);
    AddItem(pile);
  }
  OnLvlChanged(StoredLvl());
  Listen<&UtilityPurchasedState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  Listen<&UtilityPurchasedState::OnTick>(_timer->TICK());
}

void UtilityPurchasedState::AddItem(ItemController* pile) {
  ItemModel& model = pile->Model();
  model.Duration = model.DurationNominal = _gameConfig->ToiletPaperFlyTime;
  model.SetChanged();
  _gameManager->AddItem(pile);
  Listen<&UtilityPurchasedState::OnItemFinished>(pile->ITEM_FINISHED);
}

// Only towel piles give anything; another pile is worked like them and gives nothing.
void UtilityPurchasedState::OnItemFinished(ItemController* pile) {
  // AddItem listens anew at each arming, so the listener is dropped after every pickup.
  Unlisten<&UtilityPurchasedState::OnItemFinished>(pile->ITEM_FINISHED);
  GameModel& model = _gameManager->Model;
  if (pile->Type() == ItemType::UtilityTowel) model.Inventories.push_back(InventoryType::Towel);
  model.Save();
  model.SetChanged();
  for (auto& [item, rest] : _itemsMap)
    if (item == pile) rest = 0.0f;
}

void UtilityPurchasedState::OnLvlChanged(int lvl) {
  if (ConstructionItemView* walls = _utility->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
}

void UtilityPurchasedState::OnTick() {
  for (auto& [pile, rest] : _itemsMap) {
    // With a delay of 0.5 and ticks of 0.2 seconds, the rest goes 0.2, 0.4, 0.6 and the third tick
    // arms the pile; later ticks skip it, so it is armed once.
    if (rest >= _delay) continue;
    rest += engine::Time::deltaTime();
    if (rest >= _delay) AddItem(pile);
  }
}

}  // namespace Game::Level::Utility::UtilityState
