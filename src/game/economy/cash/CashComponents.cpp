/*
 * Registers the cash piles, notes and modules in one call, with ComponentPoolFactory ahead of
 * CashModuleView and each note view ahead of its module.
 */
#include "game/economy/cash/CashComponents.h"

#include "game/economy/cash/CashModuleView.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/CashView.h"
#include "game/economy/cash/FeeNoteModuleView.h"
#include "game/economy/cash/FeeNoteView.h"
#include "game/ui/ComponentPoolFactory.h"

namespace Game {

void RegisterCashComponents() {
  CashPileView::Register();
  CashView::Register();
  ComponentPoolFactory::Register();
  CashModuleView::Register();
  FeeNoteView::Register();
  FeeNoteModuleView::Register();
}

}  // namespace Game
