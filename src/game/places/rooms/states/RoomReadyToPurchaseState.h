#pragma once

#include <optional>

#include "game/economy/cash/CashSpend.h"
#include "game/places/rooms/states/RoomState.h"

namespace Game {
class GameView;
class ItemController;
}  // namespace Game

namespace Game::Level::Room::RoomState {

// For sale: the player pays on the buy spot; once paid the room pops up and opens available. Until then
// only its shell (the hidden-state walls, by the player's level) and its label show.
class RoomReadyToPurchaseState : public RoomState {
 public:
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

 private:
  void PlayerOnItem(ItemController* item);
  void OnLvlChanged(int lvl);

  GameView* _gameView = nullptr;
  std::optional<CashSpend> _spend;
};

}  // namespace Game::Level::Room::RoomState
