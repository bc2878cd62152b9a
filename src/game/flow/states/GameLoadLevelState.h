#pragma once

#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameState.h"

namespace engine {
class Scene;
}

namespace Game {
class Context;
class GameConfig;
class HudManager;
}  // namespace Game

namespace Game::States {

// Loads the current gym's scene next to the main scene behind the splash screen, then starts play.
// The stored gym number is clamped to the gym scenes that exist (2 .. scene count - 1) and saved back.
class GameLoadLevelState : public GameState {
 public:
  ~GameLoadLevelState() override;

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  virtual void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  virtual void LoadScene();

  int32_t Hotel() const { return _hotel; }

 private:
  GameStateManager* _gameStateManager = nullptr;
  GameConfig* _config = nullptr;
  Context* _context = nullptr;
  HudManager* _hudManager = nullptr;
  int32_t _hotel = 0;
  engine::Signal<engine::Scene&, engine::LoadSceneMode>::Id _sceneLoadedId = 0;
};

}  // namespace Game::States
