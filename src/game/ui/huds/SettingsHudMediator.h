#pragma once

#include "game/ui/ButtonHandlers.h"
#include "game/ui/Mediator.h"
#include "game/ui/huds/SettingsHudView.h"

namespace Game {

class HudManager;

// The settings screen; its close button closes every open settings screen.
class SettingsHudMediator : public Mediator<SettingsHudView> {
 public:
  const InjectionTable& InjectionPoints() const override;

  void Show() override;
  void Hide() override;

  void OnCloseButtonClick();

 private:
  HudManager* _hudManager = nullptr;
  ButtonHandlers _buttons;
};

}  // namespace Game
