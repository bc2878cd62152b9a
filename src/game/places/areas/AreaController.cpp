/*
 * Builds an area's runtime side from its scene view: the id names the node and keys the saved
 * level and purchase flag, which fill the model that the label then shows. The states reach the
 * model, view and purchase spot through the controller. Dispose undoes the links to the game
 * manager and the label.
 */
#include "game/places/areas/AreaController.h"

#include "game/economy/cash/CashSpend.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlaceDumpEntry.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemView.h"

namespace Game {

AreaController::AreaController(AreaView& view, Context& context)
    : PlaceController(context), _view(view), _number(view.Config().Number) {
  // The area's states receive their _area from this context.
  _context.Install(this);
  const GameManager& gameManager = *_context.Get<GameManager>();
  const GameConfig& config = *_context.Get<GameConfig>();
  const GameModel& gameModel = gameManager.Model;
  const std::string id = GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), _number);
  view.node().SetName(id);
  _model = std::make_unique<AreaModel>(id, gameModel.LoadPlaceLvl(id), view.Type(), view.Config());
  _model->SetIsPurchased(gameModel.LoadPlaceIsPurchased(id));
  CashSpend::ResumePayment(gameManager, *_model);
  view.HudView()->SetModel(_model.get());
  _context.Get<GameManager>()->AddStateDumpSource(this);
  ItemView& spot = *view.ItemBuyUpdateView();
  _itemBuyUpdate = std::make_unique<ItemController>(&spot.node(), config.BuyUpdateRadius, spot.Type());
}

// A controller dropped without Dispose (the game shutting down) still lets go of its label first.
AreaController::~AreaController() {
  // After Dispose the label no longer shows this model, so it is left alone.
  if (_view.HudView()->Model() == _model.get()) _view.HudView()->SetModel(nullptr);
}

void AreaController::Dispose() {
  PlaceController::Dispose();
  _context.Get<GameManager>()->RemoveStateDumpSource(this);
  _view.HudView()->SetModel(nullptr);
}

bool AreaController::IsPurchasable(int lvl, int targetLvl) {
  // With targetLvl 5, level 3 hides the label, level 4 shows it but returns false, and level 5
  // shows it and returns true.
  if (targetLvl - lvl < 2) {
    _view.HudView()->ShowSelf();
  } else {
    _view.HudView()->HideSelf();
  }
  return lvl >= targetLvl;
}

void AreaController::AddStateEntries(StateDump& dump) const {
  PlaceDumpEntry::Add(dump, *_model, CurrentState(), _number, _itemBuyUpdate->node().position());
}

}  // namespace Game
