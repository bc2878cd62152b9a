/*
 * Builds a controller for each place view of a gym, enters it in the game manager's lists and
 * undoes all of this at the end. Areas must be built first, because the rewards of rooms and
 * toilets are credited to an area only if it is already listed. The manager's lists hold bare
 * pointers into the vectors kept here, so Dispose empties them in the same call that gives the
 * controllers away for deletion.
 */
#include "game/flow/EntityModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelView.h"
#include "game/flow/Log.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/places/areas/AreaController.h"
#include "game/places/areas/states/AreaInitializeState.h"
#include "game/places/cleaners/CleanerController.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/entity/PriceLabels.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/utility/UtilityController.h"

namespace Game {

EntityModule::EntityModule(EntityModuleView* view) : Module(view) {}
// Defined here, where the controllers are complete types: the header only declares them, and
// unique_ptr needs the full type to delete its object.
EntityModule::~EntityModule() = default;

const InjectionTable& EntityModule::InjectionPoints() const {
  // Built once and shared by all instances; it extends the base module's table. The three pointers
  // are null until they are injected, so Initialize must come after that.
  static const InjectionTable table = Inject::Points<EntityModule>(
      Module::InjectionPoints(), Inject::Private<&EntityModule::_context>(),
      Inject::Private<&EntityModule::_gameManager>(), Inject::Private<&EntityModule::_levelView>());
  return table;
}

void EntityModule::Initialize() {
  BuildAreas();
  BuildRooms();
  BuildToilets();
  BuildUtilities();
  BuildCleaners();
  BuildElevator();
  _priceLabels = std::make_unique<PriceLabels>(*_gameManager, _levelView->node());
  _celebrations = std::make_unique<PlaceCelebrations>(*_gameManager);
}

// Each room's whole reward counts toward its area's level threshold.
void EntityModule::BuildRooms() {
  for (RoomView* view : _view->RoomViews()) {
    _rooms.push_back(std::make_unique<RoomController>(*view, *_context));
    // The bare pointer stays valid when _rooms grows, since only the unique_ptr moves, not the
    // controller.
    RoomController* room = _rooms.back().get();
    _gameManager->Rooms.push_back(room);
    AddCashPilePlace(_gameManager->CashPilePlaces, *room);
    _gameManager->Entities.push_back(room);
    // Two rooms in area 2 with total rewards of 5 and 7 add 12 to the threshold of that area.
    AddAreaReward(room->Model(), room->GetTotalReward());
  }
}

void EntityModule::BuildToilets() {
  for (ToiletView* view : _view->ToiletViews()) {
    _toilets.push_back(std::make_unique<ToiletController>(*view, *_context));
    ToiletController* toilet = _toilets.back().get();
    _gameManager->Toilets.push_back(toilet);
    AddCashPilePlace(_gameManager->CashPilePlaces, *toilet);
    _gameManager->Entities.push_back(toilet);
    AddAreaReward(toilet->Model(), toilet->GetTotalReward());
  }
}

// Searches the areas by number, not by position in the list. The reward of a place in an unknown
// area is left out of the thresholds, and the place itself is still built.
void EntityModule::AddAreaReward(const EntityModel& place, int reward) {
  const int area = place.Area;
  const bool known = std::any_of(_gameManager->Areas.begin(), _gameManager->Areas.end(),
                                 [area](AreaController* a) { return a->Number() == area; });
  if (known)
    _levelView->AddReward(area, reward);
  else
    Log::Warning("Warning. " + place.ID + " is in area " + std::to_string(area) +
                 ", which this gym does not have");
}

void EntityModule::BuildAreas() {
  for (AreaView* view : _view->AreaViews()) {
    _areas.push_back(std::make_unique<AreaController>(*view, *_context));
    _gameManager->Areas.push_back(_areas.back().get());
    // The level is added under the area's number before any room or toilet adds its reward to it.
    _levelView->AddLvl(_areas.back()->Number());
  }
  for (AreaController* area : _gameManager->Areas)
    area->SwitchToState(std::make_unique<Level::Area::AreaState::AreaInitializeState>());
}

// Stations cost nothing and give no reward, so they add nothing to the level thresholds.
void EntityModule::BuildUtilities() {
  for (UtilityView* view : _view->UtilityViews()) {
    _utilities.push_back(std::make_unique<UtilityController>(*view, *_context));
    // Stations have no list of their own in the manager; they are found through Entities alone.
    _gameManager->Entities.push_back(_utilities.back().get());
  }
}

// Cleaners come after the rooms whose machines they clean.
void EntityModule::BuildCleaners() {
  for (CleanerView* view : _view->CleanerViews()) {
    _cleaners.push_back(std::make_unique<CleanerController>(*view, *_context));
    _gameManager->Cleaners.push_back(_cleaners.back().get());
    _gameManager->Entities.push_back(_cleaners.back().get());
  }
}

// One elevator per gym: a second view in the scene is removed.
void EntityModule::BuildElevator() {
  const std::vector<ElevatorView*>& views = _view->ElevatorViews();
  // A gym without an elevator is valid: the manager's pointer is then left as it is.
  if (views.empty()) return;
  _elevator = std::make_unique<ElevatorController>(*views.front(), *_context);
  _gameManager->Elevator = _elevator.get();
  // With three views, the first gets the controller and the nodes of the other two are destroyed.
  for (size_t i = 1; i < views.size(); ++i) engine::Engine::Current().Destroy(&views[i]->node());
}

// Places are freed at the end of the frame, as a gym can end inside one of their own handlers.
void EntityModule::Dispose() {
  Module::Dispose();
  // The labels and celebrations are made at the very end of Initialize, so they may not exist
  // here.
  if (_priceLabels != nullptr) {
    _priceLabels->Dispose();
    engine::Engine::Current().DeleteLater(std::move(_priceLabels));
  }
  if (_celebrations != nullptr) {
    _celebrations->Dispose();
    engine::Engine::Current().DeleteLater(std::move(_celebrations));
  }
  // The groups below follow one pattern: dispose every place, empty the manager's list, hand each
  // place to DeleteLater, then clear the vector, which by then holds only null pointers.
  for (auto& area : _areas) area->Dispose();
  _gameManager->Areas.clear();
  for (auto& area : _areas) engine::Engine::Current().DeleteLater(std::move(area));
  _areas.clear();
  if (_elevator != nullptr) {
    _elevator->Dispose();
    engine::Engine::Current().DeleteLater(std::move(_elevator));
  }
  // Reset outside the test, so it also holds for a gym that had no elevator.
  _gameManager->Elevator = nullptr;
  for (auto& room : _rooms) room->Dispose();
  // Pile entries are matched by the address of the place, so they must go before the moves below:
  // afterwards room.get() is null and would match nothing.
  for (auto& room : _rooms) RemoveCashPilePlace(_gameManager->CashPilePlaces, room.get());
  _gameManager->Rooms.clear();
  for (auto& room : _rooms) engine::Engine::Current().DeleteLater(std::move(room));
  _rooms.clear();
  for (auto& toilet : _toilets) toilet->Dispose();
  for (auto& toilet : _toilets) RemoveCashPilePlace(_gameManager->CashPilePlaces, toilet.get());
  _gameManager->Toilets.clear();
  for (auto& toilet : _toilets) engine::Engine::Current().DeleteLater(std::move(toilet));
  _toilets.clear();
  for (auto& utility : _utilities) utility->Dispose();
  for (auto& utility : _utilities) engine::Engine::Current().DeleteLater(std::move(utility));
  _utilities.clear();
  for (auto& cleaner : _cleaners) cleaner->Dispose();
  _gameManager->Cleaners.clear();
  for (auto& cleaner : _cleaners) engine::Engine::Current().DeleteLater(std::move(cleaner));
  _cleaners.clear();
  // Cleared last, as it mixes rooms, toilets, stations and cleaners. The places it still lists
  // during the steps above are disposed but not yet freed.
  _gameManager->Entities.clear();
}

}  // namespace Game
