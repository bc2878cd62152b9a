#pragma once

#include "engine/core/Signal.h"
#include "game/ui/Mediator.h"
#include "game/ui/huds/GamePlayHudView.h"

namespace Game {

class GameManager;
class HudManager;
class LevelView;

// Drives the gameplay overlay for one gym visit. The gyms button shows once this gym's elevator is
// stored as bought, and is checked again whenever an elevator is bought; the settings button opens the
// settings screen.
class GamePlayHudMediator : public Mediator<GamePlayHudView> {
 public:
  const InjectionTable& InjectionPoints() const override;

  void Show() override;
  void Hide() override;

  void UpdateMaxProgress(int lvl);
  void HotelsButtonVisibility();

 private:
  void OnHotelsButtonClick();
  void OnDeveloperButtonClick();
  void OnSettingsButtonClick();
  void OnElevatorPurchased() { HotelsButtonVisibility(); }

  LevelView* _levelView = nullptr;
  GameManager* _gameManager = nullptr;
  HudManager* _hudManager = nullptr;
  engine::Signal<>::Id _hotelsClick = 0;
  engine::Signal<>::Id _developerClick = 0;
  engine::Signal<>::Id _settingsClick = 0;
};

}  // namespace Game
