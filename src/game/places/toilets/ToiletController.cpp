/*
 * Runs a post-workout room from its stored data through to teardown. The constructor loads the
 * record, builds cabins and spots over the view's nodes, and only then starts the state machine.
 * _cabines owns the cabins, while _cabinesMap pairs the same pointers, in the same order, with a
 * free flag; whether a customer fits is judged by those flags and the queue. Teardown happens in
 * Dispose, or in the destructor if Dispose never ran.
 */
#include "game/places/toilets/ToiletController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/CashSpend.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/StateDump.h"
#include "game/places/entity/AreaPurchase.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlaceDumpEntry.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemToiletController.h"
#include "game/places/items/ItemView.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/toilets/states/ToiletInitializeState.h"

namespace Game {
namespace {

// Called from the initializer list, so a view without a line throws before the constructor body
// loads or registers anything.
const RouteView& LineOf(const ToiletView& view) {
  if (view.Line() == nullptr)
    throw std::invalid_argument(view.node().Path() + ": a post-workout room needs its _line");
  return *view.Line();
}

}  // namespace

ToiletController::ToiletController(ToiletView& view, Context& context)
    : PlaceController(context),
      EntityController(view.node(), view.CameraAngleSign()),
      _view(view),
      _line(LineOf(view)) {
  _context.Install(this);
  GameManager& gameManager = *_context.Get<GameManager>();
  const GameConfig& config = *_context.Get<GameConfig>();
  const GameModel& game = gameManager.Model;

  // Key of everything stored for this room, so it must come out the same on each visit.
  const std::string id = GameModel::GenerateEntityID(game.Hotel, view.Type(), view.Config().Number);
  view.node().SetName(id);
  _model = std::make_unique<ToiletModel>(id, game.LoadPlaceLvl(id), view.Type(), view.Config(),
                                         game.LoadPlaceVisualIndex(id));
  _model->SetIsPurchased(game.LoadPlaceIsPurchased(id));
  _model->Cash = game.LoadPlaceCash(id);
  CashSpend::ResumePayment(gameManager, *_model);
  if (view.HudView() != nullptr) view.HudView()->SetModel(_model.get());

  const std::vector<ItemAimView*>& cabinViews = view.Items();
  for (size_t i = 0; i < cabinViews.size(); ++i) {
    ItemAimView* cabinView = cabinViews[i];
    // The index is part of the key: the third cabin's ends in 2, and reordering the view's cabins
    // would hand stored visit counts to other cabins.
    const std::string cabinId = id + ItemTypeName(cabinView->Type()) + std::to_string(i);
    auto cabin = std::make_unique<ItemToiletController>(&cabinView->node(), config.ToiletCabineRadius,
                                                        cabinView->Type(), cabinView, cabinId, _model->Area);
    cabin->StayDuration = _model->StayDuration;
    cabin->VisitsCountMax = config.ToiletVisitsCountMax;
    cabin->VisitsCount = game.LoadVisitsCount(cabinId);
    // IsAvailable is asked after the visit counts are set, and get() is called before the move
    // below, which leaves cabin null.
    _cabinesMap.emplace_back(cabin.get(), cabin->IsAvailable());
    _cabines.push_back(std::move(cabin));
  }
  ItemView& pile = *view.ItemCashPileView();
  _itemCashPile = std::make_unique<ItemController>(&pile.node(), config.CashPileRadius, pile.Type());
  ItemView& spot = *view.ItemBuyUpdateView();
  _itemBuyUpdate = std::make_unique<ItemController>(&spot.node(), config.BuyUpdateRadius, spot.Type());
  gameManager.AddStateDumpSource(this);
  // Comes last, so that the first state finds the model, cabins and spots in place.
  SwitchToState(std::make_unique<Level::Toilet::ToiletState::ToiletInitializeState>());
}

// A gym torn down without its visit ending (the process quits) still lets go of the label, which
// outlives the controller in the scene.
ToiletController::~ToiletController() {
  if (_disposed) return;
  _context.Get<GameManager>()->RemoveStateDumpSource(this);
  // The label may show another model by now; it is cleared only while it still points at this one,
  // which is about to be destroyed.
  if (_view.HudView() != nullptr && _view.HudView()->Model() == _model.get())
    _view.HudView()->SetModel(nullptr);
}

// Throws std::logic_error for a cabin of another room, so the flag methods can index with the
// result unchecked.
size_t ToiletController::IndexOf(const ItemToiletController& cabin) const {
  auto it = std::find_if(_cabinesMap.begin(), _cabinesMap.end(),
                         [&cabin](const CabineEntry& entry) { return entry.first == &cabin; });
  if (it == _cabinesMap.end())
    throw std::logic_error(_model->ID + ": " + cabin.ID + " is not a cabin of this room");
  return static_cast<size_t>(it - _cabinesMap.begin());
}

void ToiletController::SetCabineFree(const ItemToiletController& cabin, bool isFree) {
  _cabinesMap[IndexOf(cabin)].second = isFree;
}

bool ToiletController::IsCabineFree(const ItemToiletController& cabin) const {
  return _cabinesMap[IndexOf(cabin)].second;
}

ItemToiletController* ToiletController::GetAvailableCabine() const {
  // Flags of false, true, true give the second cabin.
  for (const auto& [cabin, isFree] : _cabinesMap)
    if (isFree) return cabin;
  return nullptr;
}

bool ToiletController::CanTakeCustomer() const {
  return GetAvailableCabine() != nullptr || _line.GetAvailablePlace() != nullptr;
}

bool ToiletController::IsAreaPurchased() const {
  return AreaPurchase::IsBought(_context.Get<GameManager>()->Model, _model->Area);
}

void ToiletController::Dispose() {
  // A second call does nothing, and the flag also tells the destructor that the work is done.
  if (_disposed) return;
  _disposed = true;
  GameManager& gameManager = *_context.Get<GameManager>();
  PlaceController::Dispose();
  gameManager.RemoveStateDumpSource(this);
  // The controller still owns these items after this call; they must leave the registry before its
  // destruction frees them.
  for (auto& cabin : _cabines) gameManager.RemoveItem(cabin.get());
  gameManager.RemoveItem(_itemBuyUpdate.get());
  if (_view.HudView() != nullptr && _view.HudView()->Model() == _model.get())
    _view.HudView()->SetModel(nullptr);
}

// Besides the place's entry: the kind of room, each cabin (where the customer stands, free, waiting for
// a towel, visits) and how many wait in the queue.
void ToiletController::AddStateEntries(StateDump& dump) const {
  StateDump::Json& place =
      PlaceDumpEntry::Add(dump, *_model, CurrentState(), _model->Area, _itemBuyUpdate->node().position());
  // Tells of the area alone: a room still for sale in a bought area is not locked.
  place["locked"] = !IsAreaPurchased();
  StateDump::Json cabins = StateDump::Json::array();
  for (const auto& [cabin, isFree] : _cabinesMap) {
    StateDump::Json entry;
    entry["id"] = cabin->ID;
    entry["kind"] = std::string(PostWorkoutRoomTypeName(cabin->View->PostWorkoutRoomType()));
    entry["position"] = StateDump::Position(cabin->node().position());
    entry["free"] = isFree;
    // An unbought room reports no wait, whatever its cabins say.
    entry["waitsForTowel"] = _model->IsPurchased() && !cabin->IsAvailable();
    entry["visits"] = cabin->VisitsCount;
    entry["visitsMax"] = cabin->VisitsCountMax;
    cabins.push_back(std::move(entry));
  }
  place["cabins"] = std::move(cabins);
  int queued = 0;
  // Queue points without a unit are in the map too: three points with two units count as 2.
  for (const auto& [point, unit] : _line.PlaceUnitMap())
    if (unit != nullptr) ++queued;
  place["queue"] = queued;
  if (_itemCashPile != nullptr) place["pile"] = StateDump::Position(_itemCashPile->node().position());
}

}  // namespace Game
