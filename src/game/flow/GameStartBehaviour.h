#pragma once

#include <memory>

#include "game/framework/BehaviourComponent.h"
#include "game/framework/Context.h"

namespace Game {

class Timer;
class Injector;
class GameStateManager;
class HudManager;

// Where the engine enters the game: at start it builds the root context with the first services, then
// hands over to the game states; every frame it drives the frame timer.
class GameStartBehaviour : public BehaviourComponent {
 public:
  GameStartBehaviour();
  ~GameStartBehaviour() override;

  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  // Disposes the game states and the root context and starts over with new ones.
  void Reload();

  Game::Context* Context() const { return _context; }
  void SetContext(Game::Context* context) { _context = context; }
  Timer* GetTimer() const;

  static void Register();

 protected:
  void OnStart() override;

 private:
  // What one start-up creates; a reload retires the whole set at the end of the frame.
  struct Services;

  void StartUp();

  std::unique_ptr<Services> _services;
  Timer* _timer = nullptr;
  Game::Context* _context = nullptr;
};

}  // namespace Game
