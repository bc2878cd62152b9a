/*
 * Creates a controller for each room view at the start of a visit and lists it with the game
 * manager, which holds plain pointers while this module owns the rooms. Dispose undoes both.
 */
#include "game/places/rooms/RoomsModule.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/places/rooms/RoomController.h"

namespace Game {

RoomsModule::RoomsModule(RoomsModuleView* view) : Module(view) {}

// Defined here because destroying the unique_ptrs needs the full RoomController type, which the
// header only declares.
RoomsModule::~RoomsModule() = default;

const InjectionTable& RoomsModule::InjectionPoints() const {
  static const InjectionTable table =
      Inject::Points<RoomsModule>(Module::InjectionPoints(), Inject::Private<&RoomsModule::_context>(),
                                  Inject::Private<&RoomsModule::_gameManager>());
  return table;
}

void RoomsModule::Initialize() {
  for (RoomView* view : _view->RoomViews()) {
    _rooms.push_back(std::make_unique<RoomController>(view, _context));
    _gameManager->Rooms.push_back(_rooms.back().get());
    _gameManager->Entities.push_back(_rooms.back().get());
  }
}

void RoomsModule::Dispose() {
  for (auto& room : _rooms) {
    room->Dispose();
    // The lists are cleared of the room before std::move below, after which room.get() would be
    // null and match nothing.
    std::erase(_gameManager->Rooms, room.get());
    std::erase(_gameManager->Entities, static_cast<EntityController*>(room.get()));
    // Deletion is handed to the engine for later, so the already disposed room outlives this call.
    engine::Engine::Current().DeleteLater(std::move(room));
  }
  _rooms.clear();
}

}  // namespace Game
