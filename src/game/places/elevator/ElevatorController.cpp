/*
 * Sets up an elevator from saved progress and scene data, then leaves its behaviour to states. The
 * constructor restores the model, attaches it to the label, creates the two spots and enters
 * ElevatorInitializeState, which picks the real starting state. The states work through the model,
 * view and spots held here, so these must exist before the first switch and outlast the states.
 * Dispose undoes the registrations and detaches the label.
 */
#include "game/places/elevator/ElevatorController.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneManager.h"

#include "game/economy/cash/CashSpend.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelView.h"
#include "game/places/elevator/states/ElevatorInitializeState.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlaceDumpEntry.h"
#include "game/places/items/ItemController.h"
#include "game/places/items/ItemView.h"

namespace Game {

ElevatorController::ElevatorController(ElevatorView& view, Context& context)
    : PlaceController(context), _view(view) {
  // Installed before the first state is entered, because the states have their elevator injected.
  _context.Install(this);
  const GameManager& gameManager = *_context.Get<GameManager>();
  const GameConfig& config = *_context.Get<GameConfig>();
  const LevelView& levelView = *_context.Get<LevelView>();
  const GameModel& gameModel = gameManager.Model;
  const int32_t nextHotel = gameModel.Hotel + 1;
  // In gym 2 the next number is 3, which gives Hotel2Elevator3. The level, the purchase flag and
  // the cash paid so far are all loaded under this id, so changing its form would lose saved
  // progress.
  const std::string id = GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), nextHotel);
  view.node().SetName(id);
  _model = std::make_unique<ElevatorModel>(id, gameModel.LoadPlaceLvl(id), view.Type(), view.Config(),
                                           nextHotel, levelView.MaxLevels());
  _model->SetIsPurchased(gameModel.LoadPlaceIsPurchased(id));
  _model->Cash = gameModel.LoadPlaceCash(id);
  // Runs after the purchase flag and the cash are restored, since it works on the model they were
  // loaded into.
  CashSpend::ResumePayment(gameManager, *_model);
  view.HudView()->SetModel(_model.get());
  _context.Get<GameManager>()->AddStateDumpSource(this);
  ItemView& hudSpot = *view.ShowHudItemView();
  _showHudItem = std::make_unique<ItemController>(&hudSpot.node(), config.ElevatorItemRadius, hudSpot.Type());
  ItemView& buySpot = *view.ItemBuyUpdateView();
  _buyUpdateItem = std::make_unique<ItemController>(&buySpot.node(), config.BuyUpdateRadius, buySpot.Type());
  // Must stay last: the state chosen from here uses the model, the label and the spots at once.
  SwitchToState(std::make_unique<Level::Elevator::ElevatorState::ElevatorInitializeState>());
}

// A controller dropped without Dispose (the game shutting down) still lets go of its label first.
ElevatorController::~ElevatorController() {
  // After Dispose, or once another controller has taken over the label, the models differ and the
  // label is left alone.
  if (_view.HudView()->Model() == _model.get()) _view.HudView()->SetModel(nullptr);
}

void ElevatorController::Dispose() {
  PlaceController::Dispose();
  _context.Get<GameManager>()->RemoveStateDumpSource(this);
  // ElevatorPurchasedState leaves this spot registered, so it is taken out here, before the item
  // is destroyed with the controller.
  _context.Get<GameManager>()->RemoveItem(_showHudItem.get());
  _view.HudView()->SetModel(nullptr);
}

// On purpose, the last gym's elevator is no dead end: its spot opens the gym list, to go back to the others.
bool ElevatorController::LeadsToAGym() const {
  const int sceneCount = engine::SceneManager::Instance().sceneCountInBuildSettings();
  // With 3 scenes, gym 1 has NextHotel 2 and passes here. Gym 2 has NextHotel 3, so the list
  // decides: an entry with SceneIndex 1 counts, while 2 is the current gym and 3 is not in the
  // build.
  if (_model->NextHotel < sceneCount) return true;
  const int32_t here = _context.Get<GameManager>()->Model.Hotel;
  const std::vector<HotelConfig>& hotels = _context.Get<GameConfig>()->Hotels;
  return std::any_of(hotels.begin(), hotels.end(), [here, sceneCount](const HotelConfig& hotel) {
    return hotel.SceneIndex != here && hotel.SceneIndex < sceneCount;
  });
}

void ElevatorController::AddStateEntries(StateDump& dump) const {
  PlaceDumpEntry::Add(dump, *_model, CurrentState(), _model->Area, _buyUpdateItem->node().position());
}

}  // namespace Game
