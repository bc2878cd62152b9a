#pragma once

#include "game/characters/customer/states/UnitWalkState.h"

namespace Game {
class ItemToiletController;
class ToiletController;
}  // namespace Game

namespace Game::Level::Unit::UnitState {

// After the workout (or from a post-workout room's queue): walks to a cabin, which is taken for this
// customer from the start of the walk. The cabin's door opens as the customer comes near.
class UnitWalkToToiletState : public UnitWalkState {
 public:
  static constexpr float _openDoorDistance = 2.0f;

  UnitWalkToToiletState(ToiletController* toilet, ItemToiletController* cabine);

  void Initialize() override;

  ToiletController* Toilet() const { return _toilet; }
  ItemToiletController* Cabine() const { return _cabine; }

 protected:
  void OnReachDistance() override;

 private:
  void OnDoorTick();

  ToiletController* _toilet;
  ItemToiletController* _cabine;
};

}  // namespace Game::Level::Unit::UnitState
