/*
 * Turns presses on the two buttons into the view's own events. Handlers are attached on enable and
 * all removed on disable, so enabling the view again does not stack a second set.
 */
#include "game/ui/huds/NotEnoughCashHudView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void NotEnoughCashHudView::OnEnable() {
  _buttons.Add(_closeButton, [this] { CLICK_CLOSE.Invoke(); });
  _buttons.Add(_getCashButton, [this] { CLICK_ADD_CASH.Invoke(); });
}

void NotEnoughCashHudView::OnDisable() {
  _buttons.RemoveAll();
}

void NotEnoughCashHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<NotEnoughCashHudView>("NotEnoughCashHudView")
      .Field("_closeButton", &NotEnoughCashHudView::_closeButton)
      .Field("_getCashButton", &NotEnoughCashHudView::_getCashButton);
}

}  // namespace Game
