/*
 * Registers the component with the engine's registry under its class name, with its room list as a
 * named field.
 */
#include "game/places/rooms/RoomsModuleView.h"

#include "engine/ComponentRegistry.h"
#include "game/places/rooms/RoomView.h"

namespace Game {

void RoomsModuleView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<RoomsModuleView>("RoomsModuleView")
      .Field("_roomViews", &RoomsModuleView::_roomViews);
}

}  // namespace Game
