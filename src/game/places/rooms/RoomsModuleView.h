#pragma once

#include <vector>

#include "game/framework/BehaviourComponent.h"

namespace Game {

class RoomView;

// The workout rooms of a gym, in the order they are offered to customers.
class RoomsModuleView : public BehaviourComponent {
 public:
  const std::vector<RoomView*>& RoomViews() const { return _roomViews; }

  static void Register();

 private:
  std::vector<RoomView*> _roomViews;
};

}  // namespace Game
