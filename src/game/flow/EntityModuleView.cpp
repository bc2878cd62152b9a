#include "game/flow/EntityModuleView.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "game/places/areas/AreaView.h"
#include "game/places/elevator/ElevatorView.h"

namespace Game {

void EntityModuleView::Awake() {
  _areaViews = node().GetComponentsInChildren<AreaView>();
  _elevatorViews = node().GetComponentsInChildren<ElevatorView>();
}

void EntityModuleView::Register() {
  engine::ComponentRegistry::Instance().Register<EntityModuleView>("EntityModuleView");
}

}  // namespace Game
