#include "game/places/rooms/states/RoomHiddenState.h"

#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/entity/EntityController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomReadyToPurchaseState.h"

namespace Game::Level::Room::RoomState {

void RoomHiddenState::Initialize() {
  RoomView& view = _room->View();
  ShowHud(false);
  if (engine::Node* meshes = view.MeshesHolder()) meshes->SetActive(false);
  HideOutsideWalls();
  ShowSpots(false, false);
  view.HideWallsPurchasedState();
  view.HideWallsHiddenState();
  OnLvlChanged(_gameManager->Model.LoadLvl());
  Listen<&RoomHiddenState::CheckIsPurchasable>(_gameManager->PROGRESS_CHANGED);
  Listen<&RoomHiddenState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
  Listen<&RoomHiddenState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
}

void RoomHiddenState::OnLvlChanged(int lvl) {
  if (_room->IsAreaPurchased()) _room->View().UpdateWallsHiddenState(lvl);
}

void RoomHiddenState::CheckIsPurchasable(int progress) {
  if (EntityController::IsPurchasable(_room->IsAreaPurchased(), progress, _room->Model().TargetPurchaseValue))
    _room->SwitchToState<RoomReadyToPurchaseState>();
}

void RoomHiddenState::OnAreaPurchased(AreaController* area) {
  if (area == nullptr || area->Number() != _room->Model().Area) return;
  CheckIsPurchasable(_gameManager->Model.LoadProgress());
  // Once for sale, the new state draws the shell itself.
  if (_room->CurrentState() == this) OnLvlChanged(_gameManager->Model.LoadLvl());
}

}  // namespace Game::Level::Room::RoomState
