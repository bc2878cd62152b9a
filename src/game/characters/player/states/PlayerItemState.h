#pragma once

#include "game/characters/player/states/PlayerState.h"

namespace Game {
class GameManager;
class GameView;
class ItemController;
class Timer;
}  // namespace Game

namespace Game::Level::Player::PlayerState {

// Working the item the player stands on. While worked, the item is out of the game manager's registry,
// so no search finds it. Each tick the countdown runs down (five times as fast for cleaning) and at zero
// the item is finished and the player goes idle; a held joystick sends the player walking first, and
// the countdown step of that tick still runs.
class PlayerItemState : public PlayerState {
 public:
  explicit PlayerItemState(ItemController* item) : _item(item) {}

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

 protected:
  virtual void PlayerOnItem();
  virtual void OnItemFinished();

  Timer* _timer = nullptr;
  GameView* _gameView = nullptr;
  GameManager* _gameManager = nullptr;
  ItemController* _item;

 private:
  void OnItemTick();
};

}  // namespace Game::Level::Player::PlayerState
