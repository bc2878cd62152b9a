#include "game/GameComponents.h"

namespace Game {

void RegisterGameComponents() {
  // The game's views register here as their subsystems arrive.
}

}  // namespace Game
