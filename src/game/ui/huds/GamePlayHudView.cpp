/*
 * Draws the bound game model as cash, level and progress texts and a fill bar. Redraw runs the
 * same OnModelChanged path by hand when MaxProgress or MaxLevels has changed without a change in
 * the model.
 */
#include "game/ui/huds/GamePlayHudView.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/MathUtil.h"

namespace Game {

void GamePlayHudView::Redraw() {
  if (_model != nullptr) OnModelChanged(_model);
}

void GamePlayHudView::OnModelChanged(GameModel* model) {
  if (model == nullptr) return;
  const int lvl = model->LoadLvl();
  const int progress = model->LoadProgress();
  if (_cashText != nullptr) _cashText->SetText(MathUtil::NiceCash(model->Cash));
  if (_lvlText != nullptr) _lvlText->SetText(std::to_string(lvl));
  // At level 10 of 10 this is false, so the text reads "Max" and the bar is full whatever the
  // progress.
  const bool below = lvl < MaxLevels;
  if (_progressText != nullptr)
    _progressText->SetText(below ? std::to_string(progress) + "/" + std::to_string(MaxProgress) : "Max");
  if (_progressFillImage != nullptr) {
    // Progress 30 of 120 fills 0.25; the casts keep integer division from giving 0. A zero
    // MaxProgress, its starting value, leaves the bar empty instead of dividing.
    const float fill = !below             ? 1.0f
                       : MaxProgress != 0 ? static_cast<float>(progress) / static_cast<float>(MaxProgress)
                                          : 0.0f;
    _progressFillImage->SetFillAmount(fill);
  }
}

void GamePlayHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<GamePlayHudView>("GamePlayHudView")
      .Field("_cashText", &GamePlayHudView::_cashText)
      .Field("_lvlText", &GamePlayHudView::_lvlText)
      .Field("_progressText", &GamePlayHudView::_progressText)
      .Field("_progressFillImage", &GamePlayHudView::_progressFillImage)
      .Field("_developerButton", &GamePlayHudView::_developerButton)
      .Field("_hotelsButton", &GamePlayHudView::_hotelsButton)
      .Field("_settingsButton", &GamePlayHudView::_settingsButton);
}

}  // namespace Game
