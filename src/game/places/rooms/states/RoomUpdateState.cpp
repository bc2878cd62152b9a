/*
 * Runs what a bought room does whatever its customers are up to. Initialize draws the room from
 * the stored level and look, then connects three sources: the buy spot leads to PlayerOnItem and
 * the upgrade, model changes lead to a redraw through the virtual UpdateRoomVisual, and game
 * events move the walls. The occupied and used states call this Initialize first and then add
 * their own light, occupation and machine handling.
 */
#include "game/places/rooms/states/RoomUpdateState.h"

#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/framework/Inject.h"
#include "game/places/areas/AreaController.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/rooms/MachineLook.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/RoomUpgradeHudMediator.h"

namespace Game::Level::Room::RoomState {

const InjectionTable& RoomUpdateState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<RoomUpdateState>(
      RoomState::InjectionPoints(), Inject::Protected<&RoomUpdateState::_hudManager>());
  return table;
}

void RoomUpdateState::Initialize() {
  RoomView& view = _room->View();
  if (EntityHudView* hud = view.HudView()) hud->ReadyToUpdate();
  ShowMeshes(true);
  view.HideWallsHiddenState();
  view.HideWallsTowardBoughtAreas(_gameManager->Areas);
  // Kept as the look last drawn, against which OnObjectChanged compares; the interior is drawn
  // directly, so no subclass override of UpdateRoomVisual runs at this point.
  _visualIndex = MachineLookIndex();
  view.SetInsideVisual(_visualIndex);
  OnLvlChanged(StoredLvl());
  ShowSpots(true, true);
  OfferUpgrade<&RoomUpdateState::PlayerOnItem, &RoomUpdateState::CheckIsUpdatable>(_room->ItemBuyUpdate());
  Observe(_room->Model(), this);
  Listen<&RoomUpdateState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  Listen<&RoomUpdateState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
}

void RoomUpdateState::OnLvlChanged(int lvl) {
  RoomView& view = _room->View();
  if (ConstructionItemView* walls = view.OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
  view.UpdateWallsPurchasedState(lvl);
}

void RoomUpdateState::OnAreaPurchased(AreaController* area) {
  if (area != nullptr) _room->View().HideConnectingWalls(area->Number());
}

int RoomUpdateState::MachineLookIndex() const {
  const RoomView& view = _room->View();
  const int stored = _room->Model().VisualIndex;
  // Without machines there is nothing to check the stored look against, so it is used as it is.
  if (view.Items().empty()) return stored;
  return MachineLook::Index(view.Items().front()->Available(), stored);
}

void RoomUpdateState::ShowMachinesClean(int visualIndex) const {
  for (ItemReusableView* machine : _room->View().Items()) machine->SetVisual(true, visualIndex);
}

void RoomUpdateState::OnObjectChanged(IObservable& /*observable*/) {
  // The model also reports changes that leave the look alone, such as cash; with look 2 drawn and
  // look 2 stored nothing is redrawn.
  if (_room->Model().VisualIndex == _visualIndex) return;
  _visualIndex = _room->Model().VisualIndex;
  UpdateRoomVisual(MachineLookIndex());
}

void RoomUpdateState::UpdateRoomVisual(int visualIndex) {
  _room->View().SetInsideVisual(visualIndex);
}

void RoomUpdateState::CheckIsUpdatable(int progress) {
  const RoomModel& model = _room->Model();
  const bool updatable = EntityController::IsUpdatable(model.IsMaxed(), progress, model.TargetUpdateProgress);
  // Label and registry entry follow the same flag, so the spot is not offered without its label,
  // nor the label shown without the spot.
  ShowLabel(updatable);
  if (updatable)
    _gameManager->AddItem(&_room->ItemBuyUpdate());
  else
    _gameManager->RemoveItem(&_room->ItemBuyUpdate());
}

// The level's progress is owed from the payment, though its stars wait for the look picker to close.
void RoomUpdateState::PlayerOnItem(ItemController* /*item*/) {
  // Ends here on each step that leaves part of the upgrade unpaid.
  if (!PayUpgradeStep()) return;
  CompleteUpgrade({.Sound = "SFX_Upgrade",
                   .Effect = _room->View().UpgradeVFX(),
                   .OwesProgressReward = true,
                   .Then = [this] { OpenUpgradeScreen(); },
                   .PausePlayer = true});
}

void RoomUpdateState::OpenUpgradeScreen() {
  // Without a HUD manager the paid upgrade still stands and just the look picker is skipped.
  if (_hudManager != nullptr) _hudManager->ShowAdditional<RoomUpgradeHudMediator>(_room);
}

}  // namespace Game::Level::Room::RoomState
