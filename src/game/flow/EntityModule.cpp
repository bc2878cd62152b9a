#include "game/flow/EntityModule.h"

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelView.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/places/areas/AreaController.h"
#include "game/places/areas/AreaInitializeState.h"
#include "game/places/elevator/ElevatorController.h"

namespace Game {

EntityModule::EntityModule(EntityModuleView* view) : Module(view) {}
EntityModule::~EntityModule() = default;

const InjectionTable& EntityModule::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<EntityModule>(
      Module::InjectionPoints(), Inject::Private<&EntityModule::_context>(),
      Inject::Private<&EntityModule::_gameManager>(), Inject::Private<&EntityModule::_levelView>());
  return table;
}

void EntityModule::Initialize() {
  BuildAreas();
  BuildElevator();
}

void EntityModule::BuildAreas() {
  for (AreaView* view : _view->AreaViews()) {
    _areas.push_back(std::make_unique<AreaController>(*view, *_context));
    _gameManager->Areas.push_back(_areas.back().get());
    _levelView->AddLvl(_areas.back()->Number());
  }
  for (AreaController* area : _gameManager->Areas)
    area->SwitchToState(std::make_unique<Level::Area::AreaState::AreaInitializeState>());
}

// One elevator per gym: a second view in the scene is removed.
void EntityModule::BuildElevator() {
  const std::vector<ElevatorView*>& views = _view->ElevatorViews();
  if (views.empty()) return;
  _elevator = std::make_unique<ElevatorController>(*views.front(), *_context);
  _gameManager->Elevator = _elevator.get();
  for (size_t i = 1; i < views.size(); ++i) engine::Engine::Current().Destroy(&views[i]->node());
}

// Places are freed at the end of the frame, as a gym can end inside one of their own handlers.
void EntityModule::Dispose() {
  for (auto& area : _areas) area->Dispose();
  _gameManager->Areas.clear();
  for (auto& area : _areas) engine::Engine::Current().DeleteLater(std::move(area));
  _areas.clear();
  if (_elevator != nullptr) {
    _elevator->Dispose();
    engine::Engine::Current().DeleteLater(std::move(_elevator));
  }
  _gameManager->Elevator = nullptr;
  _gameManager->Entities.clear();
}

}  // namespace Game
