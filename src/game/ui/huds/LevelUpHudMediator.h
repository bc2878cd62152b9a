#pragma once

#include "engine/core/Signal.h"
#include "game/flow/IStateDumpSource.h"
#include "game/ui/Mediator.h"
#include "game/ui/huds/LevelUpHudView.h"

namespace Game {

class GameManager;
class GameView;
class HudManager;
class LevelView;

// The reward of a level rise: shows the new level and 500 cash, pays it when closed and shows the area
// that the new level opens. Two rises before the screen is closed put two of these on the one view; one
// press pays both and closes both. While shown it is in the state dump's "screens" with its button.
class LevelUpHudMediator : public Mediator<LevelUpHudView>, public IStateDumpSource {
 public:
  static constexpr int _reward = 500;
  static constexpr float _popDuration = 0.2f;

  const InjectionTable& InjectionPoints() const override;

  void Show() override;
  void Hide() override;

  void OnCloseButtoClick();

  void AddStateEntries(StateDump& dump) const override;

 private:
  GameManager* _gameManager = nullptr;
  GameView* _gameView = nullptr;
  LevelView* _levelView = nullptr;
  HudManager* _hudManager = nullptr;
  engine::Signal<>::Id _closeClick = 0;
  bool _closed = false;
};

}  // namespace Game
