#pragma once

#include "game/ui/ButtonHandlers.h"
#include "game/ui/Mediator.h"
#include "game/ui/huds/DeveloperHudView.h"

namespace Game {

class GameManager;
class GameView;
class HudManager;
class LevelView;

// The developer screen: sets the player's progress and level in this gym, adds cash, wipes the store,
// restarts the game, and opens what nothing else opens (the settings and not-enough-cash screens, the
// update notice and the review prompt). Adding cash and wiping the store need a developer device. The
// joystick rests while the screen is open.
class DeveloperHudMediator : public Mediator<DeveloperHudView> {
 public:
  static constexpr int _cash = 1000;

  const InjectionTable& InjectionPoints() const override;

  void Show() override;
  void Hide() override;

  void Save();
  void OnAddCashButtonClick();
  void OnResetButtonClick();
  void OnLoadGameplayButtonClick();
  void OnCloseButtonClick();
  void OnSettingsButtonClick();
  void OnNotEnoughCashButtonClick();
  void OnUpdateNoticeButtonClick();
  void OnReviewButtonClick();

 private:
  void SetJoystick(bool enabled) const;

  HudManager* _hudManager = nullptr;
  GameManager* _gameManager = nullptr;
  GameView* _gameView = nullptr;
  LevelView* _levelView = nullptr;
  bool _isDeveloperDevice = false;
  ButtonHandlers _buttons;
};

}  // namespace Game
