#pragma once

#include "engine/scene/Node.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

// Extra parts of a machine that appear as its room levels up; once shown they stay.
class ItemUpgradeView : public BehaviourComponent {
 public:
  // Level 1 (the second level) adds the level-2 parts, level 2 adds both; other levels change nothing.
  void Upgrade(int lvl);
  void UpgradeToLevel2();
  void UpgradeToLevel3();

  static void Register();

 private:
  engine::Node* _level2Upgrade = nullptr;
  engine::Node* _level3Upgrade = nullptr;
};

}  // namespace Game
