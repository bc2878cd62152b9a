#pragma once

#include <utility>
#include <vector>

#include "game/places/utility/states/UtilityState.h"

namespace Game {
class ItemController;
}  // namespace Game

namespace Game::Level::Utility::UtilityState {

// Stocked: every pile is armed (its countdown set and registered) and gives one towel per pickup onto the
// carried stack. After a pickup a pile rests _delay seconds of ticks, then is armed again; a resting
// pile's countdown is spent, so the player does not start on it. Leaving the state keeps the piles
// registered until the station goes; a pile finished after that has nobody to give a towel.
class UtilityPurchasedState : public UtilityState {
 public:
  static constexpr float _delay = 0.5f;

  void Initialize() override;

  // Seconds each pile has rested, in the station's pile order; _delay or more once it is armed.
  const std::vector<std::pair<ItemController*, float>>& ItemsMap() const { return _itemsMap; }

 private:
  void AddItem(ItemController* pile);
  void OnItemFinished(ItemController* pile);
  void OnLvlChanged(int lvl);
  void OnTick();

  std::vector<std::pair<ItemController*, float>> _itemsMap;
};

}  // namespace Game::Level::Utility::UtilityState
