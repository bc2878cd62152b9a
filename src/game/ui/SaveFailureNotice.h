#pragma once

#include <string_view>

#include "game/framework/BehaviourComponent.h"

namespace engine::ui {
class Text;
}

namespace Game {

// A small line on the HUD while the stored settings refuse writes (a full disk, say). The game plays on
// and keeps every change in memory until a write gets through, but the player should know that quitting
// now would lose them. The label is a child node, shown only meanwhile.
class SaveFailureNotice : public BehaviourComponent {
 public:
  static constexpr std::string_view kText = "Progress is not being saved";

  engine::ui::Text* Label() const { return _label; }

  void Awake() override;
  void Update() override;

  static void Register();

 private:
  engine::ui::Text* _label = nullptr;
};

}  // namespace Game
