/*
 * Builds a room from its scene view and the stored game data, and takes it down again. The
 * constructor restores the record, creates the machines and spots, and then starts the state
 * machine. Dispose takes back what was registered with the game manager, and the destructor does a
 * smaller cleanup for a room that was never disposed; `_disposed` keeps the work from being done
 * twice.
 */
#include "game/places/rooms/RoomController.h"

#include "engine/scene/Node.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/CashSpend.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/StateDump.h"
#include "game/framework/TypeName.h"
#include "game/places/entity/AreaPurchase.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlaceDumpEntry.h"
#include "game/places/items/ItemRoomController.h"
#include "game/places/items/ItemView.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/rooms/states/RoomInitializeState.h"

namespace Game {

RoomController::RoomController(RoomView& view, Context& context)
    : EntityController(view.node(), view.CameraAngleSign()),
      PlaceController(context),
      _view(&view),
      _gameManager(context.Get<GameManager>()) {
  _context.Install(this);
  const GameConfig& config = *context.Get<GameConfig>();
  const GameModel& game = _gameManager->Model;

  // One id names the node and keys every stored value of the room, so the level, look, purchase
  // and cash loaded below belong together.
  const std::string id = GameModel::GenerateEntityID(game.Hotel, view.Type(), view.Config().Number);
  view.node().SetName(id);
  _model = std::make_unique<RoomModel>(id, game.LoadPlaceLvl(id), view.Type(), view.Config(),
                                       game.LoadPlaceVisualIndex(id));
  _model->SetIsPurchased(game.LoadPlaceIsPurchased(id));
  _model->Cash = game.LoadPlaceCash(id);
  // Gets the model with its purchase flag and stored cash already restored.
  CashSpend::ResumePayment(*_gameManager, *_model);
  if (view.HudView() != nullptr) view.HudView()->SetModel(_model.get());

  for (ItemReusableView* machine : view.Items())
    _items.push_back(std::make_unique<ItemRoomController>(&machine->node(), config.RoomItemRadius,
                                                          machine->Type(), machine, view.Config().Area));
  _itemCashPile = std::make_unique<ItemController>(&view.ItemCashPileView()->node(), config.CashPileRadius,
                                                   view.ItemCashPileView()->Type());
  _itemBuyUpdate = std::make_unique<ItemController>(&view.ItemBuyUpdateView()->node(), config.BuyUpdateRadius,
                                                    view.ItemBuyUpdateView()->Type());
  _gameManager->AddStateDumpSource(this);
  // Comes last, so the first state finds the model, machines and spots in place.
  SwitchToState<Level::Room::RoomState::RoomInitializeState>();
}

// A gym torn down without its visit ending (the process quits) still lets go of the views that show the
// model (the label and the pile), which outlive the controller in the scene.
RoomController::~RoomController() {
  if (_disposed) return;
  _gameManager->RemoveStateDumpSource(this);
  // The label is cleared only if it still shows this room's model; one that has since been given
  // another model is left alone.
  if (_view->HudView() != nullptr && _view->HudView()->Model() == _model.get())
    _view->HudView()->SetModel(nullptr);
  if (_view->CashPileView() != nullptr && _view->CashPileView()->Model() == _model.get())
    _view->CashPileView()->SetModel(nullptr);
}

int RoomController::GetTotalReward() const {
  // The first level comes with the purchase, so a table of 4 levels holds 3 upgrades: a purchase
  // reward of 10 and an upgrade reward of 5 give 10 + 5 * 3 = 25.
  return _model->PurchaseProgressReward + _model->UpdateProgressReward * (_model->GetLvlLength() - 1);
}

bool RoomController::IsAreaPurchased() const {
  return AreaPurchase::IsBought(_gameManager->Model, _model->Area);
}

void RoomController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _gameManager->RemoveStateDumpSource(this);
  PlaceController::Dispose();
  // The game manager is handed raw pointers to items this controller owns, so they are taken out
  // while the items still exist.
  for (auto& item : _items) _gameManager->RemoveItem(item.get());
  _gameManager->RemoveItem(_itemBuyUpdate.get());
  if (_view->HudView() != nullptr && _view->HudView()->Model() == _model.get())
    _view->HudView()->SetModel(nullptr);
}

void RoomController::AddStateEntries(StateDump& dump) const {
  StateDump::Json& place =
      PlaceDumpEntry::Add(dump, *_model, CurrentState(), _model->Area, _itemBuyUpdate->node().position());
  // Tells whether the area is still unbought, which is separate from the room's own purchase flag.
  place["locked"] = !IsAreaPurchased();
  place["available"] = IsAvailable;
  place["visualIndex"] = _model->VisualIndex;
  // A machine counts as waiting to be cleaned while its model's Duration is above zero.
  int used = 0;
  for (const auto& item : _items)
    if (item->Model().Duration > 0.0f) ++used;
  place["machinesToClean"] = used;
  place["pile"] = StateDump::Position(_itemCashPile->node().position());
}

}  // namespace Game
