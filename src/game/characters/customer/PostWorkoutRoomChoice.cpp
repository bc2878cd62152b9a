#include "game/characters/customer/PostWorkoutRoomChoice.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"

namespace Game {

ToiletController* PostWorkoutRoomChoice::Choose(const GameManager& gameManager) {
  if (gameManager.Model.LoadLvl() < 1) return nullptr;
  // Bought areas, not the level's, on purpose: a customer who drew an unbought area would just go home.
  std::vector<int> areas;
  for (AreaController* area : gameManager.Areas)
    if (area->Model().IsPurchased()) areas.push_back(area->Number());
  // Must precede the draw, which needs at least one index to pick from.
  if (areas.empty()) return nullptr;
  return gameManager.FindToilet(
      areas[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(areas.size())))]);
}

}  // namespace Game
