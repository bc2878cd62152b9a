/*
 * Shows one icon as a button and reports its index through ON_SLOT_CLICK when pressed.
 */
#include "game/ui/huds/RoomSlotView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game {

void RoomSlotView::Initialize(const std::string& icon, int index) {
  _index = index;
  if (_icon != nullptr) _icon->sprite = icon;
  // The handler is attached once, while the id is zero; a later Initialize changes only the icon
  // and the index that the next press sends.
  if (_button != nullptr && _click == 0) _click = _button->onClick.Add([this] { OnSlotButtonClick(); });
}

void RoomSlotView::OnSlotButtonClick() {
  ON_SLOT_CLICK.Invoke(_index);
}

void RoomSlotView::OnDestroy() {
  if (_button != nullptr && _click != 0) _button->onClick.Remove(_click);
  _click = 0;
  BehaviourComponent::OnDestroy();
}

void RoomSlotView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<RoomSlotView>("RoomSlotView")
      .Field("_button", &RoomSlotView::_button)
      .Field("_icon", &RoomSlotView::_icon)
      .Field("_index", &RoomSlotView::_index);
}

}  // namespace Game
