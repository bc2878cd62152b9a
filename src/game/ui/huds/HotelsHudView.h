#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TemplateRef.h"
#include "game/ui/BaseHud.h"

namespace engine::ui {
class Button;
}

namespace Game {

// The gym list: one slot per configured gym under the container, and a close button.
class HotelsHudView : public BaseHud {
 public:
  engine::ui::Button* CloseButton() const { return _closeButton; }
  engine::Node* Container() const { return _container; }
  const engine::TemplateRef& HotelSlotPrefab() const { return _hotelSlotPrefab; }

  void OnEnable() override {}
  void OnDisable() override {}

  static void Register();

 private:
  engine::ui::Button* _closeButton = nullptr;
  engine::Node* _container = nullptr;
  engine::TemplateRef _hotelSlotPrefab;
};

}  // namespace Game
