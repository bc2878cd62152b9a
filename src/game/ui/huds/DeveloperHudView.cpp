/*
 * Keeps two whole numbers, progress and level, in step with their sliders and captions. Values
 * enter through LoadProgress and LoadLvl or through slider changes, and both routes end in
 * OnProgressSlider or OnLvlSlider, which set the number and the text. Letting a slider go raises
 * SAVE, after which the listener reads Progress and Lvl. Sliders and texts may each be missing,
 * and the rest still works.
 */
#include "game/ui/huds/DeveloperHudView.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/PointerUpTrigger.h"

namespace Game {
namespace {

// Shared by both sliders; the end captions are written even when the slider itself is missing.
void SetLimits(engine::ui::Slider* slider, engine::ui::Text* minText, engine::ui::Text* maxText, int min,
               int max) {
  if (slider != nullptr) {
    slider->SetMinValue(static_cast<float>(min));
    slider->SetMaxValue(static_cast<float>(max));
  }
  if (minText != nullptr) minText->SetText(std::to_string(min));
  if (maxText != nullptr) maxText->SetText(std::to_string(max));
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void DeveloperHudView::SetProgressSliderLimits(int min, int max) {
  SetLimits(_progressSlider, _progressMinText, _progressMaxText, min, max);
}

void DeveloperHudView::LoadProgress(int value) {
  if (_progressSlider != nullptr) _progressSlider->SetValue(static_cast<float>(value));
  // Called directly, so number and caption are right even if setting the slider raised no change
  // event. Reading the slider back picks up any adjustment it made to the value; without a slider,
  // the value 7 goes straight through and the caption reads "Progress 7".
  OnProgressSlider(_progressSlider != nullptr ? _progressSlider->value() : static_cast<float>(value));
}

void DeveloperHudView::SetLvlSliderLimits(int min, int max) {
  SetLimits(_lvlSlider, _lvlMinText, _lvlMaxText, min, max);
}

void DeveloperHudView::LoadLvl(int lvl) {
  if (_lvlSlider != nullptr) _lvlSlider->SetValue(static_cast<float>(lvl));
  // Same read-back as in LoadProgress.
  OnLvlSlider(_lvlSlider != nullptr ? _lvlSlider->value() : static_cast<float>(lvl));
}

void DeveloperHudView::OnProgressSlider(float value) {
  // The cast drops the fraction, so a slider at 3.9 counts as 3.
  _progress = static_cast<int>(value);
  SetText(_progressText, _progressWord + std::to_string(_progress));
}

void DeveloperHudView::OnLvlSlider(float value) {
  _lvl = static_cast<int>(value);
  SetText(_lvlText, _lvlWord + std::to_string(_lvl));
}

void DeveloperHudView::OnPointerUp() {
  // Either slider ends up here, so one release has both numbers stored.
  SAVE.Invoke();
}

void DeveloperHudView::OnEnable() {
  // The ids are kept because OnDisable needs them to take off exactly these handlers.
  if (_progressSlider != nullptr)
    _progressChange = _progressSlider->onValueChanged.Add([this](float value) { OnProgressSlider(value); });
  if (_lvlSlider != nullptr)
    _lvlChange = _lvlSlider->onValueChanged.Add([this](float value) { OnLvlSlider(value); });
  ListenToRelease(_progressSlider, true);
  ListenToRelease(_lvlSlider, true);
}

void DeveloperHudView::OnDisable() {
  if (_progressSlider != nullptr) _progressSlider->onValueChanged.Remove(_progressChange);
  if (_lvlSlider != nullptr) _lvlSlider->onValueChanged.Remove(_lvlChange);
  ListenToRelease(_progressSlider, false);
  ListenToRelease(_lvlSlider, false);
}

void DeveloperHudView::ListenToRelease(engine::ui::Slider* slider, bool listen) {
  if (slider == nullptr) return;
  auto* trigger = slider->node().GetComponent<PointerUpTrigger>();
  if (trigger == nullptr) return;
  // Built the same way for adding and removing, from this object and method, so no id has to be
  // kept as for the sliders.
  const auto release = Delegate<>::Of<&DeveloperHudView::OnPointerUp>(this);
  if (listen)
    trigger->ON_POINTER_UP.Add(release);
  else
    trigger->ON_POINTER_UP.Remove(release);
}

void DeveloperHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<DeveloperHudView>("DeveloperHudView")
      .Field("_closeButton", &DeveloperHudView::_closeButton)
      .Field("_addCashButton", &DeveloperHudView::_addCashButton)
      .Field("_loadGameplayButton", &DeveloperHudView::_loadGameplayButton)
      .Field("_resetButton", &DeveloperHudView::_resetButton)
      .Field("_settingsButton", &DeveloperHudView::_settingsButton)
      .Field("_notEnoughCashButton", &DeveloperHudView::_notEnoughCashButton)
      .Field("_updateNoticeButton", &DeveloperHudView::_updateNoticeButton)
      .Field("_reviewButton", &DeveloperHudView::_reviewButton)
      .Field("_progressText", &DeveloperHudView::_progressText)
      .Field("_progressMinText", &DeveloperHudView::_progressMinText)
      .Field("_progressMaxText", &DeveloperHudView::_progressMaxText)
      .Field("_progressSlider", &DeveloperHudView::_progressSlider)
      .Field("_lvlText", &DeveloperHudView::_lvlText)
      .Field("_lvlMinText", &DeveloperHudView::_lvlMinText)
      .Field("_lvlMaxText", &DeveloperHudView::_lvlMaxText)
      .Field("_lvlSlider", &DeveloperHudView::_lvlSlider);
}

}  // namespace Game
