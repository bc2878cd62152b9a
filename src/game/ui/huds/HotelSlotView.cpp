/*
 * Fills one entry of the hotel list and turns its button press into an event. Initialize stores
 * the scene index and shows either the button or the current-hotel mark, never both; a press then
 * raises ON_SLOT_CLICK with the stored index.
 */
#include "game/ui/huds/HotelSlotView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/HotelConfig.h"

namespace Game {

void HotelSlotView::Initialize(const HotelConfig& config, int currentHotelSceneIndex) {
  _slotHotelSceneIndex = config.SceneIndex;
  if (_icon != nullptr) _icon->sprite = config.Icon;
  if (_labelText != nullptr) _labelText->SetText(config.Label);
  const bool isCurrent = config.SceneIndex == currentHotelSceneIndex;
  if (_button != nullptr) {
    _button->node().SetActive(!isCurrent);
    // A zero id means no handler is attached yet, so a repeated Initialize adds no second one. The
    // handler reads the stored index at press time.
    if (_click == 0) _click = _button->onClick.Add([this] { OnSlotButtonClick(); });
  }
  if (_youAreHereHolder != nullptr) _youAreHereHolder->SetActive(isCurrent);
}

void HotelSlotView::OnSlotButtonClick() {
  ON_SLOT_CLICK.Invoke(_slotHotelSceneIndex);
}

void HotelSlotView::OnDestroy() {
  if (_button != nullptr && _click != 0) _button->onClick.Remove(_click);
  _click = 0;
  BehaviourComponent::OnDestroy();
}

void HotelSlotView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<HotelSlotView>("HotelSlotView")
      .Field("_icon", &HotelSlotView::_icon)
      .Field("_labelText", &HotelSlotView::_labelText)
      .Field("_button", &HotelSlotView::_button)
      .Field("_youAreHereHolder", &HotelSlotView::_youAreHereHolder);
}

}  // namespace Game
