#pragma once

#include <map>

#include "game/places/areas/states/AreaState.h"

namespace Game {
class HotelWallView;
}

namespace Game::Level::Area::AreaState {

// The area is bought: its floors and walls show at the player's level, and each wall it shares with
// another area goes once that area is bought too.
class AreaPurchasedState : public AreaState {
 public:
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
  void OnAreaPurchased(AreaController* area);
  void ShowConstructions(int lvl);

  std::map<AreaController*, HotelWallView*> _wallAreaMap;
};

}  // namespace Game::Level::Area::AreaState
