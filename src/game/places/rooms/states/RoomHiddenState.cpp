#include "game/places/rooms/states/RoomHiddenState.h"

#include "engine/Node.h"
#include "game/flow/GameManager.h"
#include "game/places/entity/EntityController.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomReadyToPurchaseState.h"

namespace Game::Level::Room::RoomState {

void RoomHiddenState::Initialize() {
  ShowHud(false);
  if (engine::Node* meshes = _room->View().MeshesHolder()) meshes->SetActive(false);
  _gameManager->PROGRESS_CHANGED.Add(Delegate<int>::Of<&RoomHiddenState::CheckIsPurchasable>(this));
  _gameManager->AREA_PURCHASED.Add(Delegate<AreaController*>::Of<&RoomHiddenState::OnAreaPurchased>(this));
}

void RoomHiddenState::Dispose() {
  _gameManager->PROGRESS_CHANGED.Remove(Delegate<int>::Of<&RoomHiddenState::CheckIsPurchasable>(this));
  _gameManager->AREA_PURCHASED.Remove(Delegate<AreaController*>::Of<&RoomHiddenState::OnAreaPurchased>(this));
}

void RoomHiddenState::CheckIsPurchasable(int progress) {
  if (EntityController::IsPurchasable(_room->IsAreaPurchased(), progress, _room->Model().TargetPurchaseValue))
    _room->SwitchToState<RoomReadyToPurchaseState>();
}

// Whichever area was bought, the stored purchase of this room's own area decides.
void RoomHiddenState::OnAreaPurchased(AreaController* /*area*/) {
  CheckIsPurchasable(_gameManager->Model.LoadProgress());
}

}  // namespace Game::Level::Room::RoomState
