/*
 * Connects the view's two press events to handlers that both hide the screen. Show does the
 * listening, and the injection table adds the HUD manager to the base mediator's entries.
 */
#include "game/ui/huds/NotEnoughCashHudMediator.h"

#include "game/framework/Inject.h"
#include "game/ui/HudManager.h"

namespace Game {

const InjectionTable& NotEnoughCashHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<NotEnoughCashHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&NotEnoughCashHudMediator::_hudManager>());
  return table;
}

void NotEnoughCashHudMediator::Show() {
  Listen<&NotEnoughCashHudMediator::OnClickClose>(_view->CLICK_CLOSE);
  Listen<&NotEnoughCashHudMediator::OnClickAddCash>(_view->CLICK_ADD_CASH);
}

}  // namespace Game
