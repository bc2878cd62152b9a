#pragma once

#include "game/framework/IDisposable.h"

namespace Game {

class CashPileView;
class EntityModel;

// Ties a place's pile view to the place's model for as long as the level runs: the pile draws the model's
// cash at once and again on every change.
class CashPileController : public IDisposable {
 public:
  CashPileController(CashPileView* view, EntityModel* model);
  CashPileController(const CashPileController&) = delete;
  CashPileController& operator=(const CashPileController&) = delete;

  CashPileView* View() const { return _view; }
  EntityModel* Model() const { return _model; }

  // Lets go of the view, so the pile no longer follows the model.
  void Dispose() override;

 private:
  CashPileView* _view;
  EntityModel* _model;
};

}  // namespace Game
