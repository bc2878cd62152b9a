/*
 * Connects the two events of the not-enough-cash view to handlers that both hide the screen. Show
 * subscribes and Hide unsubscribes, so the view holds no delegate to this mediator once it is
 * hidden.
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
  _view->CLICK_CLOSE += Delegate<>::Of<&NotEnoughCashHudMediator::OnClickClose>(this);
  _view->CLICK_ADD_CASH += Delegate<>::Of<&NotEnoughCashHudMediator::OnClickAddCash>(this);
}

// Each removal must name the same method and object as its addition in Show.
void NotEnoughCashHudMediator::Hide() {
  _view->CLICK_CLOSE -= Delegate<>::Of<&NotEnoughCashHudMediator::OnClickClose>(this);
  _view->CLICK_ADD_CASH -= Delegate<>::Of<&NotEnoughCashHudMediator::OnClickAddCash>(this);
}

}  // namespace Game
