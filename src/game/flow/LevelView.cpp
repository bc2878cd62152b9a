/*
 * Keeps a reward total per area number: AddLvl must create an area's entry before AddReward can
 * raise it, and MaxProgress sums the entries.
 */
#include "game/flow/LevelView.h"

#include <stdexcept>
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void LevelView::AddLvl(int lvl) {
  if (!_progressMaxMap.emplace(lvl, 0).second)
    throw std::logic_error("LevelView " + node().Path() + ": area " + std::to_string(lvl) + " is used twice");
}

void LevelView::AddReward(int lvl, int reward) {
  auto it = _progressMaxMap.find(lvl);
  if (it == _progressMaxMap.end())
    throw std::logic_error("LevelView " + node().Path() + ": no area " + std::to_string(lvl) +
                           " for a reward of " + std::to_string(reward));
  it->second += reward;
}

// With rewards 30, 50 and 40 for areas 1, 2 and 3, level 2 gives 80; a level below the first area
// gives 0.
int LevelView::MaxProgress(int currentLvl) const {
  int sum = 0;
  for (const auto& [lvl, reward] : _progressMaxMap) {
    // The map iterates in ascending key order, so no later entry can count.
    if (lvl > currentLvl) break;
    sum += reward;
  }
  return sum;
}

void LevelView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<LevelView>("LevelView")
      .Field("_unitSpawnPoint", &LevelView::_unitSpawnPoint)
      .Field("_playerSpawnPoint", &LevelView::_playerSpawnPoint);
}

}  // namespace Game
