#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/characters/player/states/PlayerState.h"
#include "game/characters/unit/UnitModel.h"
#include "game/flow/IStateDumpSource.h"
#include "game/framework/Context.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Injector.h"
#include "game/framework/StateManager.h"

namespace engine {
class Node;
}

namespace Game {

class GameManager;
class PlayerView;

// The player's logic for one visit to a gym. Its states are injected from a child of the game's context
// that also holds this controller, so each state reaches the player besides the game's services.
// While it lives it is the "player" entry of the state dump (its position and state).
class PlayerController : public IDisposable, public IStateDumpSource {
 public:
  using PlayerState = Level::Player::PlayerState::PlayerState;

  PlayerController(PlayerView* view, Context* context);
  ~PlayerController() override;
  PlayerController(const PlayerController&) = delete;
  PlayerController& operator=(const PlayerController&) = delete;

  Level::Unit::UnitModel Model;

  // To the cached state of class T.
  template <class T>
  void SwitchToState() {
    _stateManager->SwitchToState<T>();
    ShowCurrentState();
  }
  // To a state made for this switch (one that takes arguments).
  void SwitchToState(std::unique_ptr<PlayerState> state);
  PlayerState* CurrentState() const { return _stateManager->Current(); }

  // Leaves the current state and removes the character from the scene.
  void Dispose() override;

  // Where the index-th carried item sits: stacked up from the inventory holder.
  glm::vec3 GetInventoryPosition(int index) const;
  glm::quat GetInventoryRotation() const;

  PlayerView* View() const { return _view; }
  engine::Node& Node() const;

  void AddStateEntries(StateDump& dump) const override;

 private:
  void ShowCurrentState();

  PlayerView* _view;
  GameManager* _gameManager = nullptr;  // where it shows in the state dump; null without a game
  std::unique_ptr<Context> _context;
  std::unique_ptr<Injector> _injector;
  std::unique_ptr<StateManager<PlayerState>> _stateManager;
};

}  // namespace Game
