#include "game/places/utility/UtilityController.h"

#include "engine/scene/Node.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/StateDump.h"
#include "game/places/entity/PlaceDumpEntry.h"
#include "game/places/items/ItemUtilityController.h"
#include "game/places/items/ItemUtilityView.h"
#include "game/places/utility/states/UtilityInitializeState.h"

namespace Game {

UtilityController::UtilityController(UtilityView& view, Context& context)
    : PlaceController(context), EntityController(view.node(), view.Sign()), _view(view) {
  _context.Install(this);
  GameManager& gameManager = *_context.Get<GameManager>();
  const GameConfig& config = *_context.Get<GameConfig>();
  const std::string id = GameModel::GenerateEntityID(gameManager.Model.Hotel, view.Type(), 0);
  view.node().SetName(id);
  _model = std::make_unique<UtilityModel>(id, 0, view.Type(), view.Config());
  for (ItemUtilityView* pile : view.Items()) {
    _piles.push_back(std::make_unique<ItemUtilityController>(&pile->node(), config.UtilityInventoryRadius,
                                                             pile->Type(), pile));
    _items.push_back(_piles.back().get());
  }
  gameManager.AddStateDumpSource(this);
  SwitchToState(std::make_unique<Level::Utility::UtilityState::UtilityInitializeState>());
}

UtilityController::~UtilityController() = default;

// The piles leave the registry with the station: nothing works them once the gym ends.
void UtilityController::Dispose() {
  PlaceController::Dispose();
  GameManager& gameManager = *_context.Get<GameManager>();
  gameManager.RemoveStateDumpSource(this);
  for (ItemController* pile : _items) gameManager.RemoveItem(pile);
}

// The station's entry has no price or spot of its own to buy: its spot is the station itself. Each pile
// shows where it is and whether a pickup can start there now.
void UtilityController::AddStateEntries(StateDump& dump) const {
  StateDump::Json& place =
      PlaceDumpEntry::Add(dump, *_model, CurrentState(), _model->Area, _view.node().position());
  StateDump::Json piles = StateDump::Json::array();
  for (const ItemController* pile : _items) {
    piles.push_back({{"type", ItemTypeName(pile->Type())},
                     {"position", StateDump::Position(pile->node().position())},
                     {"ready", pile->Model().Duration > 0.0f}});
  }
  place["piles"] = std::move(piles);
}

}  // namespace Game
