/*
 * Builds a cleaner from its scene view and saved progress, then runs it through states. The
 * constructor restores level, purchase flag and cash into the model, ties the label to it, creates
 * the spot and enters the initialize state. Dispose undoes the registrations, and AddStateEntries
 * reports the cleaner twice in a dump, as a place and as a character.
 */
#include "game/places/cleaners/CleanerController.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "game/characters/unit/CleanerUnitView.h"
#include "game/economy/cash/CashSpend.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/StateDump.h"
#include "game/framework/TypeName.h"
#include "game/kinds/AnimationType.h"
#include "game/places/cleaners/states/CleanerInitializeState.h"
#include "game/places/entity/AreaPurchase.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlaceDumpEntry.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemView.h"

namespace Game {

namespace {

// A cleaner without its character or its spot is a content error, named where it stands.
template <class T>
T& Require(const CleanerView& view, T* part, const char* field) {
  // The message gives the node's path and the field, such as "has no _unitView", so the faulty
  // scene object can be found.
  if (part == nullptr) throw std::logic_error("CleanerView at " + view.node().Path() + " has no " + field);
  return *part;
}

}  // namespace

CleanerController::CleanerController(CleanerView& view, Context& context)
    : EntityController(view.node(), 0),
      PlaceController(context),
      _view(view),
      _unitView(&Require(view, view.UnitView(), "_unitView")) {
  _context.Install(this);
  GameManager& gameManager = *_context.Get<GameManager>();
  const GameConfig& config = *_context.Get<GameConfig>();
  const GameModel& game = gameManager.Model;
  // The ID is the key for every load below, so changing how it is formed would lose touch with
  // saved progress.
  const std::string id = GameModel::GenerateEntityID(game.Hotel, view.Type(), view.Config().Number);
  view.node().SetName(id);
  _model = std::make_unique<CleanerModel>(id, game.LoadPlaceLvl(id), view.Type(), view.Config());
  _model->SetIsPurchased(game.LoadPlaceIsPurchased(id));
  _model->Cash = game.LoadPlaceCash(id);
  // Needs the stored cash and purchase flag in the model first.
  CashSpend::ResumePayment(gameManager, *_model);
  if (view.HudView() != nullptr) view.HudView()->SetModel(_model.get());
  ItemView& spot = Require(view, view.ItemBuyUpdateView(), "_itemBuyUpdateView");
  _itemBuyUpdate = std::make_unique<ItemController>(&spot.node(), config.BuyUpdateRadius, spot.Type());
  gameManager.AddStateDumpSource(this);
  // Comes last, as the first state and those it leads to read the model, the character and the
  // spot.
  SwitchToState(std::make_unique<Level::Cleaner::CleanerState::CleanerInitializeState>());
}

CleanerController::~CleanerController() {
  // Clears the label only if it still shows this model. Without this it would point to freed
  // memory, as the label outlives the controller.
  if (_view.HudView() != nullptr && _view.HudView()->Model() == _model.get())
    _view.HudView()->SetModel(nullptr);
}

bool CleanerController::IsAreaPurchased() const {
  return AreaPurchase::IsBought(_context.Get<GameManager>()->Model, _model->Area);
}

void CleanerController::Dispose() {
  // A second call returns here, so nothing is unregistered twice.
  if (_disposed) return;
  _disposed = true;
  PlaceController::Dispose();
  GameManager& gameManager = *_context.Get<GameManager>();
  gameManager.RemoveStateDumpSource(this);
  // The registry holds a plain pointer to the spot, which must go before the controller frees it.
  gameManager.RemoveItem(_itemBuyUpdate.get());
  if (_view.HudView() != nullptr && _view.HudView()->Model() == _model.get())
    _view.HudView()->SetModel(nullptr);
}

void CleanerController::AddStateEntries(StateDump& dump) const {
  const State* state = CurrentState();
  StateDump::Json& place =
      PlaceDumpEntry::Add(dump, *_model, state, _model->Area, _itemBuyUpdate->node().position());
  place["locked"] = !IsAreaPurchased();
  // Rounds to three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
  place["speed"] = std::round(static_cast<double>(_model->Speed) * 1000.0) / 1000.0;
  StateDump::Json& character = dump.AddCharacter("cleaner", _unitView->node().position(),
                                                 state != nullptr ? TypeName::Dotted(typeid(*state)) : "",
                                                 AnimationTypeName(_unitView->CurrentType()));
  character["id"] = _model->ID;
  character["hired"] = _model->IsPurchased();
}

}  // namespace Game
