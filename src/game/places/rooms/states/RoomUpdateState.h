#pragma once

#include "game/framework/IObserver.h"
#include "game/places/rooms/states/RoomState.h"

namespace Game {
class AreaController;
class HudManager;
class ItemController;
}  // namespace Game

namespace Game::Level::Room::RoomState {

// What the bought states share: the upgrade spot, offered while progress allows, redrawing the machines
// when the player picks another look, and the room's own walls by the player's level. Walls toward a
// neighbouring area that is bought are gone, already at level start.
class RoomUpdateState : public RoomState, public IObserver {
 public:
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;

  void OnObjectChanged(IObservable& observable) override;

 protected:
  // Draws look visualIndex (already checked against the machines); the base draws the interior.
  virtual void UpdateRoomVisual(int visualIndex);
  // The look that the first machine has, falling back to look 0.
  int MachineLookIndex() const;
  // Every machine in its clean look.
  void ShowMachinesClean(int visualIndex) const;

  HudManager* _hudManager = nullptr;
  int _visualIndex = 0;

 private:
  void CheckIsUpdatable(int progress);
  void PlayerOnItem(ItemController* item);
  void OpenUpgradeScreen();
  void OnLvlChanged(int lvl);
  void OnAreaPurchased(AreaController* area);
};

}  // namespace Game::Level::Room::RoomState
