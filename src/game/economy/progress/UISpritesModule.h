#pragma once

#include <glm/glm.hpp>

#include "game/economy/progress/UISpritesModuleView.h"
#include "game/flow/IStateDumpSource.h"
#include "game/flow/Module.h"

namespace Game {

class GameManager;
class GameView;
class HudManager;
class LevelView;

// Progress and the player's level in the gym. An award is stored at once as pending points (see
// GameManager::FireAddGameProgress) and flies to the HUD as that many stars (ADD_GAME_PROGRESS); each star
// that arrives moves one point from pending into the progress and checks the level. Points still pending when
// play starts (the game stopped with stars in the air) are counted at once, so no award is ever lost. The
// joystick rests while stars fly.
class UISpritesModule : public Module<UISpritesModuleView>, public IStateDumpSource {
 public:
  explicit UISpritesModule(UISpritesModuleView* view);

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  void AddGameProgress(glm::vec3 startPosition, int progressDelta);
  void OnOneFinished();
  // Raises the level while progress has reached the current level's threshold and the level is below the
  // highest; each rise opens its own level-up screen.
  void CheckIfReachNewLvl(int progress);
  void OnAllFinished(int progressDelta);

  // "pendingProgress": the points awarded whose stars have not arrived.
  void AddStateEntries(StateDump& dump) const override;

 private:
  // Points from pending into the progress, with the level check.
  void CreditPoints(int points);
  void CreditPendingAtStart();
  void SetJoystick(bool enabled) const;

  GameManager* _gameManager = nullptr;
  GameView* _gameView = nullptr;
  LevelView* _levelView = nullptr;
  HudManager* _hudManager = nullptr;
};

}  // namespace Game
