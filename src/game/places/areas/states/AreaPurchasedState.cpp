/*
 * Shows a bought area at the player's level and opens it toward its bought neighbours. Entering
 * maps each neighbouring area to the wall between them; later AREA_PURCHASED events look the buyer
 * up in that map, and level changes redraw the construction.
 */
#include "game/places/areas/states/AreaPurchasedState.h"

#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/HotelWallView.h"

namespace Game::Level::Area::AreaState {

void AreaPurchasedState::Initialize() {
  _wallAreaMap.clear();
  for (HotelWallView* wall : _area->View().HidingWallsViews()) {
    // A wall toward an area the level does not have stays up (FindArea has logged the error).
    AreaController* neighbour = _gameManager->FindArea(wall->HideOnArea());
    if (neighbour == nullptr) continue;
    _wallAreaMap[neighbour] = wall;
    // Covers neighbours bought before this state starts listening to AREA_PURCHASED.
    if (neighbour->Model().IsPurchased()) wall->node().SetActive(false);
  }
  ShowLabel(false);
  ShowConstructions(StoredLvl());
  Listen<&AreaPurchasedState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  Listen<&AreaPurchasedState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
}

void AreaPurchasedState::ShowConstructions(int lvl) {
  AreaView& view = _area->View();
  view.UpdateFloors(lvl);
  view.UpdateHidingWalls(lvl);
  view.UpdatePermanentWalls(lvl);
}

void AreaPurchasedState::OnLvlChanged(int lvl) {
  ShowConstructions(lvl);
}

void AreaPurchasedState::OnAreaPurchased(AreaController* area) {
  auto it = _wallAreaMap.find(area);
  // The event comes for every area, so one that shares no wall with this area is simply not found.
  if (it != _wallAreaMap.end()) it->second->node().SetActive(false);
}

}  // namespace Game::Level::Area::AreaState
