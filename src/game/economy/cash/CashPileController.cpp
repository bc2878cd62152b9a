/*
 * Binds a pile view to its model on construction and unbinds it in Dispose.
 */
#include "game/economy/cash/CashPileController.h"

#include "game/economy/cash/CashPileView.h"

namespace Game {

CashPileController::CashPileController(CashPileView* view, EntityModel* model) : _view(view), _model(model) {
  _view->SetModel(_model);
}

void CashPileController::Dispose() {
  // A view that has since been given another model keeps it.
  if (_view->Model() == _model) _view->SetModel(nullptr);
}

}  // namespace Game
