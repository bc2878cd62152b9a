#pragma once

#include <optional>

#include "game/economy/cash/CashSpend.h"

#include "game/places/areas/AreaState.h"

namespace Game {
class ItemController;
}  // namespace Game

namespace Game::Level::Area::AreaState {

// The area can be bought: each tick on its spot pays one step. Paid off, it unlocks with a sound,
// tells every place (AREA_PURCHASED) and shows itself; no progress, camera or pause comes with it.
class AreaReadyToPurchaseState : public AreaState {
 public:
  AreaReadyToPurchaseState();
  ~AreaReadyToPurchaseState() override;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnPlayerOnItem(ItemController* item);

  std::optional<CashSpend> _spend;
};

}  // namespace Game::Level::Area::AreaState
