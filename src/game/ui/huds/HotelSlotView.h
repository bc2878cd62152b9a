#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "game/framework/BehaviourComponent.h"
#include "game/framework/Event.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Game {

struct HotelConfig;

// One gym of the gym list: its picture and name, and either a button that moves there or the
// "you are here" mark of the current gym.
class HotelSlotView : public BehaviourComponent {
 public:
  Event<int> ON_SLOT_CLICK;

  void Initialize(const HotelConfig& config, int currentHotelSceneIndex);
  void OnSlotButtonClick();

  int SlotHotelSceneIndex() const { return _slotHotelSceneIndex; }
  engine::ui::Button* Button() const { return _button; }
  engine::Node* YouAreHereHolder() const { return _youAreHereHolder; }
  engine::ui::Text* LabelText() const { return _labelText; }

  void OnDestroy() override;

  static void Register();

 private:
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _labelText = nullptr;
  engine::ui::Button* _button = nullptr;
  engine::Node* _youAreHereHolder = nullptr;
  int _slotHotelSceneIndex = 0;
  engine::Signal<>::Id _click = 0;
};

}  // namespace Game
