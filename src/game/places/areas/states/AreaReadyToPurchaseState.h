#pragma once

#include "game/places/areas/states/AreaState.h"

namespace Game {
class ItemController;
}  // namespace Game

namespace Game::Level::Area::AreaState {

// The area can be bought: each tick on its spot pays one step. Paid off, it unlocks with a sound and a
// burst, tells every place (AREA_PURCHASED) and shows itself; no progress, camera or pause comes with it.
class AreaReadyToPurchaseState : public AreaState {
 public:
  void Initialize() override;

 private:
  void OnPlayerOnItem(ItemController* item);
};

}  // namespace Game::Level::Area::AreaState
