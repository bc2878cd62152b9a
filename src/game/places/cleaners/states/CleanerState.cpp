/*
 * Gives the cleaner's states their injected cleaner and a shared search for work.
 * StartLookingForWork hooks the search to new items and to a one-second tick, and a hit sends the
 * cleaner walking to the machine.
 */
#include "game/places/cleaners/states/CleanerState.h"

#include <memory>

#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerWalkToItemState.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Cleaner::CleanerState {

const InjectionTable& CleanerState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<CleanerState>(
      PlaceState::InjectionPoints(), Inject::Protected<&CleanerState::_cleaner>());
  return table;
}

CleanerController& CleanerState::Place() const {
  return *_cleaner;
}

void CleanerState::FindUsedItem() {
  // A call may still arrive after a switch; without this test it would claim a second machine.
  if (_cleaner->CurrentState() != this) return;
  ItemController* item = _gameManager->FindUsedItemForCleaner(_cleaner->Model().Area);
  if (item == nullptr) return;
  // Claims the machine by taking it off the registry before the walk starts.
  _gameManager->RemoveItem(item);
  _cleaner->SwitchToState(std::make_unique<CleanerWalkToItemState>(item));
}

void CleanerState::StartLookingForWork() {
  Listen<&CleanerState::FindUsedItem>(_gameManager->ITEM_ADDED);
  Listen<&CleanerState::FindUsedItem>(_timer->ONE_SECOND_TICK());
  // Finds a machine that was added before the listeners were.
  FindUsedItem();
}

void CleanerState::ShowSpot(bool shown) const {
  _cleaner->ItemBuyUpdate().node().SetActive(shown);
}

}  // namespace Game::Level::Cleaner::CleanerState
