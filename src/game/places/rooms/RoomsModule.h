#pragma once

#include <memory>
#include <vector>

#include "game/flow/Module.h"
#include "game/places/rooms/RoomsModuleView.h"

namespace Game {

class Context;
class GameManager;
class RoomController;

// Builds the gym's workout rooms for one visit and registers them with the game manager (rooms and
// places), in the view's order; takes them down again when the visit ends.
class RoomsModule : public Module<RoomsModuleView> {
 public:
  explicit RoomsModule(RoomsModuleView* view);
  ~RoomsModule() override;

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  const std::vector<std::unique_ptr<RoomController>>& Rooms() const { return _rooms; }

 private:
  Context* _context = nullptr;
  GameManager* _gameManager = nullptr;
  std::vector<std::unique_ptr<RoomController>> _rooms;
};

}  // namespace Game
