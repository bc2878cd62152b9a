#pragma once

#include "game/places/toilets/states/ToiletState.h"

namespace Game {
class AreaController;
class ItemController;
class ItemToiletController;
}  // namespace Game

namespace Game::Level::Toilet::ToiletState {

// Bought: the room lasts in this state for the rest of the visit. Each cabin is free until it has served
// its visits, then waits for a towel (used look, fill bar, offered to the player) and is free again once
// a towel arrives. Whenever a cabin frees, the first customer of the queue goes to it and the queue
// moves up. The walls toward bought neighbouring areas are open, from the start and after each purchase.
class ToiletPurchasedState : public ToiletState {
 public:
  void Initialize() override;

 private:
  void OnLvlChanged(int lvl);
  void OnAreaPurchased(AreaController* area);
  void SetCabineAvailable(ItemToiletController& cabin);
  void SetCabineUsed(ItemToiletController& cabin);
  void OnToiletPaperDelivered(ItemController* item);
  void OnUnitLeftToiletCabine(ItemController* item);
  void CheckIfCustomerCanProceedToilet();
};

}  // namespace Game::Level::Toilet::ToiletState
