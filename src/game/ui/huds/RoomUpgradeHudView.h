#pragma once

#include "engine/scene/TemplateRef.h"
#include "game/ui/BaseHud.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

namespace Game {

// The look picker shown after a room upgrade: one slot per look under the container, and the new level.
class RoomUpgradeHudView : public BaseHud {
 public:
  const engine::TemplateRef& RoomSlotPrefab() const { return _roomSlotPrefab; }
  engine::Node* Container() const { return _container; }
  engine::ui::Text* LvlText() const { return _lvlText; }

  // "Level " + the 1-based level.
  void SetLvl(int lvl);

  void OnEnable() override {}
  void OnDisable() override {}

  static void Register();

 private:
  engine::TemplateRef _roomSlotPrefab;
  engine::ui::Text* _lvlText = nullptr;
  engine::Node* _container = nullptr;
};

}  // namespace Game
