#pragma once

#include "game/places/reception/states/ReceptionState.h"

namespace Game {
class ItemController;
}  // namespace Game

namespace Game::Level::Reception {

// The reception's only state: offers the upgrade while progress allows and takes the player's cash for it.
class ReceptionIdleState : public ReceptionState {
 public:
  void Initialize() override;

  // The desk whose node the upgrade effect plays at: the one numbered by the level before the upgrade,
  // or the last desk when the level table is longer than the desks.
  static int UpgradeDeskIndex(int lvlBefore, int deskCount);

 private:
  void CheckIsUpdatable(int progress);
  void PlayerOnItem(ItemController* item);
};

}  // namespace Game::Level::Reception
