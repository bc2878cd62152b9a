#include "game/economy/cash/CashComponents.h"

#include "game/economy/cash/CashModuleView.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/CashView.h"

namespace Game {

void RegisterCashComponents() {
  CashPileView::Register();
  CashView::Register();
  CashModuleView::Register();
}

}  // namespace Game
