#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "game/framework/BehaviourComponent.h"
#include "game/framework/Event.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Game {

// One machine look on the room-upgrade screen: its icon, and a button that picks it.
class RoomSlotView : public BehaviourComponent {
 public:
  Event<int> ON_SLOT_CLICK;

  void Initialize(const std::string& icon, int index);
  void OnSlotButtonClick();

  int Index() const { return _index; }
  engine::ui::Button* Button() const { return _button; }
  engine::ui::Image* Icon() const { return _icon; }

  void OnDestroy() override;

  static void Register();

 private:
  engine::ui::Button* _button = nullptr;
  engine::ui::Image* _icon = nullptr;
  int _index = 0;
  engine::Signal<>::Id _click = 0;
};

}  // namespace Game
