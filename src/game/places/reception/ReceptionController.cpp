/*
 * Sets up the reception for one visit and takes it down again. The constructor loads the stored
 * level and cash into the model, gives the model to the label, makes the desk, pile and upgrade
 * items and the queue, and enters the idle state. Dispose ends the visit and takes the desks and
 * the upgrade spot out of the game manager. The destructor does its own smaller clean-up if
 * Dispose was not called.
 */
#include "game/places/reception/ReceptionController.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "game/characters/customer/UnitController.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/CashSpend.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/StateDump.h"
#include "game/framework/TypeName.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlaceDumpEntry.h"
#include "game/places/entity/RouteView.h"
#include "game/places/items/ItemFillBarView.h"
#include "game/places/items/ItemReceptionController.h"
#include "game/places/reception/ReceptionView.h"
#include "game/places/reception/states/ReceptionIdleState.h"

namespace Game {

ReceptionController::ReceptionController(ReceptionView& view, Context& context)
    : EntityController(view.node(), 0),
      PlaceController(context),
      _view(&view),
      _gameManager(context.Get<GameManager>()) {
  if (view.Line() == nullptr) throw std::logic_error("ReceptionView " + view.node().Path() + " has no _line");
  _context.Install(this);
  const GameConfig& config = *context.Get<GameConfig>();
  const GameModel& game = _gameManager->Model;

  // The level and the cash are both loaded under this id, which is also given to the model.
  const std::string id = GameModel::GenerateEntityID(game.Hotel, view.Type(), 0);
  _model = std::make_unique<ReceptionModel>(id, game.LoadPlaceLvl(id), view.Type(), view.Config());
  _model->SetIsPurchased(true);
  _model->Cash = game.LoadPlaceCash(id);
  CashSpend::ResumePayment(*_gameManager, *_model);
  // The label gets the model only after the cash is loaded and the payment resumed, so it starts
  // from those values.
  if (view.HudView() != nullptr) view.HudView()->SetModel(_model.get());

  for (ItemFillBarView* desk : view.Items())
    _items.push_back(std::make_unique<ItemReceptionController>(&desk->node(), config.ReceptionItemRadius,
                                                               desk->Type(), desk));
  _itemCashPile = std::make_unique<ItemController>(&view.ItemCashPileView()->node(), config.CashPileRadius,
                                                   view.ItemCashPileView()->Type());
  _itemBuyUpdate = std::make_unique<ItemController>(&view.ItemBuyUpdateView()->node(), config.BuyUpdateRadius,
                                                    view.ItemBuyUpdateView()->Type());
  _line = std::make_unique<LineController>(*view.Line());
  _gameManager->AddStateDumpSource(this);
  // Entered last, when the model, items and queue that can be reached through this controller
  // exist.
  SwitchToState<Level::Reception::ReceptionIdleState>();
}

// A gym torn down without its visit ending (the process quits) still lets go of the views that show the
// model (the label and the pile), which outlive the controller in the scene.
ReceptionController::~ReceptionController() {
  if (_disposed) return;
  _gameManager->RemoveStateDumpSource(this);
  // Cleared only while the label still shows this model, so a model set by someone else since then
  // is not wiped.
  if (_view->HudView() != nullptr && _view->HudView()->Model() == _model.get())
    _view->HudView()->SetModel(nullptr);
  if (_view->CashPileView() != nullptr && _view->CashPileView()->Model() == _model.get())
    _view->CashPileView()->SetModel(nullptr);
}

void ReceptionController::Dispose() {
  if (_disposed) return;
  // Set at once, so that neither a second call nor the destructor undoes the same registrations
  // again.
  _disposed = true;
  _gameManager->RemoveStateDumpSource(this);
  PlaceController::Dispose();
  // The game manager is handed plain pointers to items this controller owns, so they must leave
  // its registry before the controller is freed.
  for (auto& desk : _items) _gameManager->RemoveItem(desk.get());
  _gameManager->RemoveItem(_itemBuyUpdate.get());
  if (_view->HudView() != nullptr && _view->HudView()->Model() == _model.get())
    _view->HudView()->SetModel(nullptr);
}

void ReceptionController::AddStateEntries(StateDump& dump) const {
  StateDump::Json& place =
      PlaceDumpEntry::Add(dump, *_model, CurrentState(), _model->Area, _itemBuyUpdate->node().position());
  place["purchased"] = true;
  place["locked"] = false;
  place["receptionists"] = _model->ReceptionistCount;
  place["desksInService"] = _model->ItemsToShow;
  StateDump::Json queue = StateDump::Json::array();
  // One flag for each spot of the line, true where a customer holds it: three spots with the last
  // one empty give true, true, false.
  for (const auto& [spot, unit] : _line->PlaceUnitMap()) queue.push_back(unit != nullptr);
  place["queue"] = queue;
  place["pile"] = StateDump::Position(_itemCashPile->node().position());
}

}  // namespace Game
