#pragma once

#include "game/characters/customer/states/UnitState.h"

namespace Game {
class ItemToiletController;
class LevelView;
}  // namespace Game

namespace Game::Level::Unit::UnitState {

// In a cabin behind its closed door for the cabin's stay. In showers and changing rooms the customer
// undresses and leaves in office clothes. On leaving the door opens and shuts behind the customer, the
// room takes its fee, and the customer heads home.
class UnitInToiletCabineState : public UnitState {
 public:
  static constexpr float _angle = -90.0f;

  explicit UnitInToiletCabineState(ItemToiletController* cabine) : _cabine(cabine) {}

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

  ItemToiletController* Cabine() const { return _cabine; }
  float ToiletDuration() const { return _toiletDuration; }

 private:
  void OnTick();
  bool ChangesClothes() const;

  LevelView* _levelView = nullptr;
  ItemToiletController* _cabine;
  float _toiletDuration = 0.0f;
};

}  // namespace Game::Level::Unit::UnitState
