/*
 * Walks to a machine and, on arrival, hands the same item to the cleaning state.
 */
#include "game/places/cleaners/states/CleanerWalkToItemState.h"

#include <memory>

#include "engine/scene/Node.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/cleaners/states/CleanerCleaningState.h"
#include "game/places/items/ItemController.h"

namespace Game::Level::Cleaner::CleanerState {

// The position is read once, here, so the item must not be null and the walk does not follow it if
// it moves.
CleanerWalkToItemState::CleanerWalkToItemState(ItemController* item)
    : CleanerWalkState(item->node().position()), _item(item) {}

void CleanerWalkToItemState::OnReachDistance() {
  _cleaner->SwitchToState(std::make_unique<CleanerCleaningState>(_item));
}

}  // namespace Game::Level::Cleaner::CleanerState
