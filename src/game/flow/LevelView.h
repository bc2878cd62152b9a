#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

// The root view of a gym scene: where customers and the player appear, and for each area the progress
// its places can award (filled while the places are built). A level's threshold is the total of the
// areas up to it.
class LevelView : public BehaviourComponent {
 public:
  engine::Node* UnitSpawnPoint() const { return _unitSpawnPoint; }
  engine::Node* PlayerSpawnPoint() const { return _playerSpawnPoint; }

  // Adds area lvl with no reward yet; an area number used twice is a content error.
  void AddLvl(int lvl);
  // The entry must exist.
  void AddReward(int lvl, int reward);
  // The sum of the entries up to and including currentLvl.
  int MaxProgress(int currentLvl) const;
  int MaxLevels() const { return static_cast<int>(_progressMaxMap.size()) + 1; }

  static void Register();

 private:
  engine::Node* _unitSpawnPoint = nullptr;
  engine::Node* _playerSpawnPoint = nullptr;
  std::map<int, int> _progressMaxMap;
};

}  // namespace Game
