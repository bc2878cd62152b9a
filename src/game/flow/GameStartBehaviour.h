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
  // The game ends (the main scene unloads, as at quit): the states and the root context are disposed
  // while the gym's scene still stands, so every place lets go of its views before its models are freed.
  void OnReleaseResources() override;

 private:
  // What one start-up creates; a reload retires the whole set at the end of the frame.
  struct Services;

  void StartUp();
  // Disposes the game states and the root context of the running start-up.
  void DisposeServices();

  std::unique_ptr<Services> _services;
  Timer* _timer = nullptr;
  Game::Context* _context = nullptr;
};

}  // namespace Game
