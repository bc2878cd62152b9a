/*
 * Runs the check-in: keeps the queue filled, pairs desks with free rooms and sends the first
 * customer in line to a room when a desk's countdown ends. _itemsMap holds each desk in service
 * with its reserved room, or null while it has none. A tick reserves rooms and starts countdowns;
 * desks with a receptionist are counted down here, the others go into the item registry for the
 * player. The desk's finished signal then frees the desk and lets the customer in. A change of the
 * reception's level can bring more desks and receptionists into service.
 */
#include "game/places/reception/ReceptionModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitReceptionState.h"
#include "game/characters/customer/states/UnitWalkState.h"
#include "game/characters/customer/states/UnitWalkToRoomState.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/unit/UnitView.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/flow/Timer.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/places/items/ItemFillBarView.h"
#include "game/places/items/ItemReceptionController.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/reception/ReceptionView.h"
#include "game/places/rooms/RoomController.h"
#include "game/ui/ComponentPoolFactory.h"

namespace Game {

using Level::Unit::UnitView;

ReceptionModule::ReceptionModule(ReceptionModuleView* view) : Module(view) {}

ReceptionModule::~ReceptionModule() = default;

const InjectionTable& ReceptionModule::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<ReceptionModule>(
      Module::InjectionPoints(), Inject::Private<&ReceptionModule::_timer>(),
      Inject::Private<&ReceptionModule::_context>(), Inject::Private<&ReceptionModule::_gameManager>(),
      Inject::Private<&ReceptionModule::_levelView>(), Inject::Private<&ReceptionModule::_gameView>());
  return table;
}

void ReceptionModule::Initialize() {
  _reception = std::make_unique<ReceptionController>(*_view->Reception(), *_context);
  _gameManager->Reception = _reception.get();
  AddCashPilePlace(_gameManager->CashPilePlaces, *_reception);
  _receptionLvl = _reception->Model().Lvl;
  UpdateReceptionistsCount();
  AddCustomerToLine();
  Observe(_reception->Model(), this);
  Listen<&ReceptionModule::OnTick>(_timer->TICK());
}

void ReceptionModule::Dispose() {
  // Without a reception there is nothing to undo.
  if (_reception == nullptr) return;
  Module::Dispose();
  for (auto& [desk, receptionist] : _receptionistMap) {
    receptionist->Dispose();
    engine::Engine::Current().DeleteLater(std::move(receptionist));
  }
  _receptionistMap.clear();
  if (_view->Receptionist() != nullptr) _view->Receptionist()->ReleaseAllInstances();
  for (auto& customer : _customers) {
    // The map is keyed by plain pointers, so the entry goes before the customer is handed over for
    // deletion.
    _gameManager->CustomerRoomMap.erase(customer.get());
    customer->Dispose();
    engine::Engine::Current().DeleteLater(std::move(customer));
  }
  _customers.clear();
  for (ComponentPoolFactory* pool : _view->Customers())
    if (pool != nullptr) pool->ReleaseAllInstances();
  _reception->Dispose();
  if (_gameManager->Reception == _reception.get()) _gameManager->Reception = nullptr;
  RemoveCashPilePlace(_gameManager->CashPilePlaces, _reception.get());
  // Handed over last, because the steps above still need the reception's address to find what
  // refers to it.
  engine::Engine::Current().DeleteLater(std::move(_reception));
  _itemsMap.clear();
}

bool ReceptionModule::HasReceptionist(const ItemController* item) const {
  return std::any_of(_receptionistMap.begin(), _receptionistMap.end(),
                     [item](const auto& entry) { return entry.first == item; });
}

void ReceptionModule::UpdateReceptionistsCount() {
  ReceptionModel& model = _reception->Model();
  const int desks = static_cast<int>(_reception->Items().size());
  // With 3 desks, a count of 5 is cut to 3 and puts 3 desks in service, and a count of 2 puts 2. A
  // count of 0 leaves ItemsToShow as it was, 1 at first, so one desk is open for the player.
  if (model.ReceptionistCount > desks) {
    model.ReceptionistCount = desks;
    model.ItemsToShow = desks;
  } else if (model.ReceptionistCount >= 1) {
    model.ItemsToShow = model.ReceptionistCount;
  }
  // With no desks at all ItemsToShow can still be 1, and the minimum keeps the index inside the
  // list.
  const int inService = std::min(model.ItemsToShow, desks);
  for (int i = 0; i < inService; ++i) {
    ItemController* desk = _reception->Items()[static_cast<size_t>(i)].get();
    const bool listed = std::any_of(_itemsMap.begin(), _itemsMap.end(),
                                    [desk](const auto& entry) { return entry.first == desk; });
    // A desk already listed keeps its entry, which may hold the room of a check-in under way.
    if (!listed) _itemsMap.emplace_back(desk, nullptr);
  }
  for (int i = 0; i < model.ReceptionistCount; ++i) {
    ItemReceptionController* desk = _reception->Items()[static_cast<size_t>(i)].get();
    if (HasReceptionist(desk)) continue;
    // The desk leaves the registry because its receptionist works it from now on. A countdown
    // already running is not reset; OnTick carries on from where it stands.
    _gameManager->RemoveItem(desk);
    CreateReceptionist(desk, desk->node().position());
    if (auto* fillBar = dynamic_cast<ItemFillBarView*>(desk->View)) fillBar->EnableDecorations();
  }
}

UnitController* ReceptionModule::CreateReceptionist(ItemController* item, const glm::vec3& startPosition) {
  auto* view = _view->Receptionist()->Get<UnitView>();
  if (view == nullptr) throw std::logic_error("ReceptionModuleView: the Receptionist pool makes no UnitView");
  auto unit = std::make_unique<UnitController>(view, 0, _context, "receptionist");
  // A pooled character wears no skin until it is given one, and without a skin it has no animator.
  if (view->CurSkin() == nullptr) view->RandomizeSkin();
  view->node().SetPosition(startPosition);
  unit->SwitchToState<Level::Unit::UnitState::UnitReceptionState>();
  // Taken before the move, which leaves unit empty.
  UnitController* raw = unit.get();
  _receptionistMap.emplace_back(item, std::move(unit));
  return raw;
}

void ReceptionModule::AddCustomerToLine() {
  // Only empty spots get a customer, so this can run again after each check-in.
  for (const auto& [place, unit] : _reception->Line().PlaceUnitMap())
    if (unit == nullptr) CreateCustomer(place);
}

UnitController* ReceptionModule::CreateCustomer(engine::Node* place) {
  const auto& pools = _view->Customers();
  if (pools.empty()) throw std::logic_error("ReceptionModuleView: no Customers pools");
  const int index = engine::Random::Range(0, static_cast<int32_t>(pools.size()));
  auto* view = pools[static_cast<size_t>(index)]->Get<UnitView>();
  if (view == nullptr)
    throw std::logic_error("ReceptionModuleView: Customers pool " + std::to_string(index) +
                           " makes no UnitView");
  // The pool's index goes to the controller as well; on removal the pool is picked by the view's
  // Index.
  auto unit = std::make_unique<UnitController>(view, index, _context);
  view->RandomizeSkin();
  view->node().SetPosition(_levelView->UnitSpawnPoint()->position());
  unit->SwitchToState(std::make_unique<Level::Unit::UnitState::UnitWalkState>(place->position(), place));
  Listen<&ReceptionModule::OnCustomerRemove>(unit->ON_REMOVE);
  // The spot is taken while the customer is still on the way, so the next pass over the line does
  // not make a second one for it.
  _reception->Line().SetCustomer(place, unit.get());
  UnitController* raw = unit.get();
  _customers.push_back(std::move(unit));
  return raw;
}

void ReceptionModule::OnTick() {
  for (auto& [desk, room] : _itemsMap) {
    // A desk that holds a room is in the middle of a check-in, and its countdown must not start
    // over.
    if (room != nullptr) continue;
    RoomController* available = _gameManager->FindAvailableRoom();
    if (available == nullptr) continue;
    // Reserved when the countdown starts, not when the customer goes in, so that two desks falling
    // free in one tick are not given the same room.
    available->IsAvailable = false;
    room = available;
    desk->Model().Duration = _reception->Model().UnitProceedTime;
    desk->Model().DurationNominal = _reception->Model().UnitProceedTime;
    desk->Model().SetChanged();
    // Subscribed once per check-in; OnItemFinished takes the subscription back, so one finish is
    // not handled twice.
    Listen<&ReceptionModule::OnItemFinished>(desk->ITEM_FINISHED);
    if (!HasReceptionist(desk)) _gameManager->AddItem(desk);
  }
  // A receptionist checks in at the player's speed. The list is copied: a check-in changes the desks' rooms.
  // The copy lives in a member, so a frame does not allocate one.
  const float dt = engine::Time::deltaTime();
  _tickDesks.assign(_itemsMap.begin(), _itemsMap.end());
  for (const auto& [desk, room] : _tickDesks) {
    if (room == nullptr || !HasReceptionist(desk)) continue;
    // The tick that reserves the room already counts: 1 s of work at 0.25 s a frame is done on the
    // fourth tick, the reserving one included.
    desk->Model().Duration -= dt;
    desk->Model().SetChanged();
    if (desk->Model().Duration <= 0.0f) desk->FireItemFinished();
  }
}

void ReceptionModule::OnItemFinished(ItemController* item) {
  Unlisten<&ReceptionModule::OnItemFinished>(item->ITEM_FINISHED);
  auto it = std::find_if(_itemsMap.begin(), _itemsMap.end(),
                         [item](const auto& entry) { return entry.first == item; });
  if (it == _itemsMap.end()) return;
  RoomController* room = it->second;
  // Emptying the entry is what lets a later tick reserve a new room for this desk.
  it->second = nullptr;
  if (room != nullptr) OnCustomerWalkIn(room);
}

void ReceptionModule::OnCustomerWalkIn(RoomController* room) {
  UnitController* customer = _reception->Line().GetFirstCustomer();
  if (customer == nullptr) return;
  customer->Area = room->Model().Area;
  // Area and room are recorded before the switch, so they are in place when the walking state is
  // entered.
  _gameManager->CustomerRoomMap[customer] = room;
  customer->SwitchToState(std::make_unique<Level::Unit::UnitState::UnitWalkToRoomState>());
  const GameModel& game = _gameManager->Model;
  // The camera follows a customer this way once, as the flag is then set. Without a camera
  // controller the flag stays unset, leaving the moment to a later customer.
  if (!game.GetBoolFirstTime(game.IS_FOCUSED_FIRST_CUSTOMER) && _gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(&customer->Node());
    _gameView->CameraController->ZoomIn(false);
    game.SetBoolFirstTime(game.IS_FOCUSED_FIRST_CUSTOMER);
  }
  // Comes before AddCustomerToLine, which fills the spots left empty once the line has closed up.
  _reception->Line().RearrangeCustomersLine();
  ReceptionModel& model = _reception->Model();
  // The fee is credited at check-in, before the customer reaches the room, and stored right away:
  // 40 in the pile and a fee of 5 save 45.
  model.Cash += model.EntranceFee;
  model.SetChanged();
  _gameManager->Model.SavePlaceCash(model.ID, model.Cash);
  AddCustomerToLine();
}

// May run inside the customer's own tick: the controller is freed at the end of the frame.
void ReceptionModule::OnCustomerRemove(UnitController* customer) {
  Unlisten<&ReceptionModule::OnCustomerRemove>(customer->ON_REMOVE);
  _gameManager->CustomerRoomMap.erase(customer);
  customer->Dispose();
  auto it = std::find_if(_customers.begin(), _customers.end(),
                         [customer](const auto& owned) { return owned.get() == customer; });
  if (it == _customers.end()) return;
  const auto& pools = _view->Customers();
  const int index = customer->View()->Index;
  // A view whose Index matches no pool is not given back to one.
  if (index >= 0 && index < static_cast<int>(pools.size()))
    pools[static_cast<size_t>(index)]->Release(customer->View());
  // The view is reached through the controller, so it is returned to its pool before the
  // controller is handed over.
  engine::Engine::Current().DeleteLater(std::move(*it));
  _customers.erase(it);
}

void ReceptionModule::OnObjectChanged(IObservable& /*observable*/) {
  // The model also reports cash changes, as on every paid check-in; those stop here, and only a
  // new level recounts the receptionists.
  if (_reception->Model().Lvl == _receptionLvl) return;
  _receptionLvl = _reception->Model().Lvl;
  UpdateReceptionistsCount();
}

}  // namespace Game
