#pragma once

#include <optional>

#include "game/economy/cash/CashSpend.h"
#include "game/places/toilets/states/ToiletState.h"

namespace Game {
class GameConfig;
class GameView;
class ItemController;
}  // namespace Game

namespace Game::Level::Toilet::ToiletState {

// For sale: the player pays on the buy spot; once paid the room pops up, the camera shows it and it
// opens. The player is not paused: it stays on the spot, which does nothing more, until it walks.
class ToiletReadyToPurchaseState : public ToiletState {
 public:
  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

 private:
  void OnLvlChanged(int lvl);
  void PlayerOnItem(ItemController* item);

  GameView* _gameView = nullptr;
  GameConfig* _config = nullptr;
  std::optional<CashSpend> _spend;
};

}  // namespace Game::Level::Toilet::ToiletState
