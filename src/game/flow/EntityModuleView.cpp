/*
 * Gathers six kinds of place views at and below one scene node, a list for each kind, when the
 * component awakes. Each list is assigned whole, so a second Awake replaces the earlier pointers
 * instead of adding to them. Register enters the type in the component registry.
 */
#include "game/flow/EntityModuleView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/places/areas/AreaView.h"
#include "game/places/cleaners/CleanerView.h"
#include "game/places/elevator/ElevatorView.h"
#include "game/places/entity/ActiveComponents.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/toilets/ToiletView.h"
#include "game/places/utility/UtilityView.h"

namespace Game {

void EntityModuleView::Awake() {
  _areaViews = ActiveComponents<AreaView>(&node());
  _elevatorViews = ActiveComponents<ElevatorView>(&node());
  _roomViews = ActiveComponents<RoomView>(&node());
  _toiletViews = ActiveComponents<ToiletView>(&node());
  _utilityViews = ActiveComponents<UtilityView>(&node());
  _cleanerViews = ActiveComponents<CleanerView>(&node());
}

void EntityModuleView::Register() {
  engine::ComponentRegistry::Instance().Register<EntityModuleView>("EntityModuleView");
}

}  // namespace Game
