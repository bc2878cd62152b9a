#pragma once

#include "game/framework/Event.h"
#include "game/ui/BaseHud.h"
#include "game/ui/ButtonHandlers.h"

namespace Game {

// Tells the player their cash falls short, with a close button and a get-cash button; it reports the
// presses and leaves what they do to its mediator.
class NotEnoughCashHudView : public BaseHud {
 public:
  Event<> CLICK_CLOSE;
  Event<> CLICK_ADD_CASH;

  engine::ui::Button* CloseButton() const { return _closeButton; }
  engine::ui::Button* GetCashButton() const { return _getCashButton; }

  void OnEnable() override;
  void OnDisable() override;

  static void Register();

 private:
  engine::ui::Button* _closeButton = nullptr;
  engine::ui::Button* _getCashButton = nullptr;
  ButtonHandlers _buttons;
};

}  // namespace Game
