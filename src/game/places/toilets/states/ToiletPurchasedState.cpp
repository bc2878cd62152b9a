/*
 * Runs a bought room: its cabins, fees, walls and queue. A free cabin is watched for a customer
 * leaving; that visit is charged and counted, and the cabin either stays free or becomes an item
 * waiting for a towel. A delivery clears the count and frees it again. Both handlers first update
 * the room's free flag, then the cabin's look and listener, and last try to send the next customer
 * in.
 */
#include "game/places/toilets/states/ToiletPurchasedState.h"

#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitWalkToToiletState.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemToiletController.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"

namespace Game::Level::Toilet::ToiletState {
namespace {

// The item must not be null; one of another type makes the reference cast throw std::bad_cast.
ItemToiletController& CabinOf(ItemController* item) {
  return dynamic_cast<ItemToiletController&>(*item);
}

}  // namespace

void ToiletPurchasedState::Initialize() {
  ToiletView& view = _toilet->View();
  view.HideWallsHiddenState();
  ShowMeshes(true);
  ShowLabel(false);
  // The stored free flags are only read here; each cabin gets the look and the one listener that
  // match its flag.
  for (const auto& [cabin, isFree] : _toilet->CabinesMap()) {
    if (isFree)
      SetCabineAvailable(*cabin);
    else
      SetCabineUsed(*cabin);
  }
  OnLvlChanged(StoredLvl());
  // Areas bought earlier raise no event any more, so their walls are opened here.
  view.HideWallsTowardBoughtAreas(_gameManager->Areas);
  Listen<&ToiletPurchasedState::OnLvlChanged>(_gameManager->LEVEL_CHANGED);
  Listen<&ToiletPurchasedState::OnAreaPurchased>(_gameManager->AREA_PURCHASED);
}

void ToiletPurchasedState::OnLvlChanged(int lvl) {
  ToiletView& view = _toilet->View();
  if (ConstructionItemView* walls = view.OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
  view.UpdateWallsPurchasedState(lvl);
}

void ToiletPurchasedState::OnAreaPurchased(AreaController* area) {
  if (area != nullptr) _toilet->View().HideConnectingWalls(area->Number());
}

void ToiletPurchasedState::SetCabineAvailable(ItemToiletController& cabin) {
  cabin.View->ShowTowel();
  cabin.View->SetVisual(true, _toilet->Model().VisualIndex);
  Listen<&ToiletPurchasedState::OnUnitLeftToiletCabine>(cabin.UNIT_LEFT_TOILET_CABINE);
}

// The fill bar shows the wait for a towel, and the player may work the cabin.
void ToiletPurchasedState::SetCabineUsed(ItemToiletController& cabin) {
  cabin.View->SetVisual(false, _toilet->Model().VisualIndex);
  cabin.View->HideTowel();
  ItemModel& model = cabin.Model();
  // Remaining and nominal time are set alike, so each wait starts at its full length.
  model.Duration = _gameConfig->ToiletPaperFlyTime;
  model.DurationNominal = _gameConfig->ToiletPaperFlyTime;
  model.SetChanged();
  _gameManager->AddItem(&cabin);
  Listen<&ToiletPurchasedState::OnToiletPaperDelivered>(cabin.ITEM_FINISHED);
}

void ToiletPurchasedState::OnToiletPaperDelivered(ItemController* item) {
  ItemToiletController& cabin = CabinOf(item);
  // SetCabineUsed listens again at the next wait, so this listener ends with the delivery.
  Unlisten<&ToiletPurchasedState::OnToiletPaperDelivered>(cabin.ITEM_FINISHED);
  cabin.VisitsCount = 0;
  _gameManager->Model.SaveVisitsCount(cabin.ID, 0);
  _toilet->SetCabineFree(cabin, true);
  SetCabineAvailable(cabin);
  CheckIfCustomerCanProceedToilet();
}

// The fee is taken on every visit, the last one before a towel is needed included.
void ToiletPurchasedState::OnUnitLeftToiletCabine(ItemController* item) {
  ItemToiletController& cabin = CabinOf(item);
  Unlisten<&ToiletPurchasedState::OnUnitLeftToiletCabine>(cabin.UNIT_LEFT_TOILET_CABINE);
  ToiletModel& model = _toilet->Model();
  model.Cash += model.StayFee;
  model.SetChanged();
  const GameModel& game = _gameManager->Model;
  game.SavePlaceCash(model.ID, model.Cash);
  cabin.VisitsCount += 1;
  game.SaveVisitsCount(cabin.ID, cabin.VisitsCount);
  // Asked after the count went up, so that the visit just ended is included.
  const bool available = cabin.IsAvailable();
  _toilet->SetCabineFree(cabin, available);
  if (available)
    SetCabineAvailable(cabin);
  else
    SetCabineUsed(cabin);
  CheckIfCustomerCanProceedToilet();
}

// Sends at most one customer per call and does nothing when the queue is empty or no cabin is
// free. The line closes up only after its first customer has been given the walk to the cabin.
void ToiletPurchasedState::CheckIfCustomerCanProceedToilet() {
  UnitController* first = _toilet->Line().GetFirstCustomer();
  ItemToiletController* cabin = _toilet->GetAvailableCabine();
  if (first == nullptr || cabin == nullptr) return;
  first->SwitchToState(std::make_unique<Unit::UnitState::UnitWalkToToiletState>(_toilet, cabin));
  _toilet->Line().RearrangeCustomersLine();
}

}  // namespace Game::Level::Toilet::ToiletState
