/*
 * Connects the developer screen's controls to the game model, the preference store and the HUD
 * manager. Show loads the stored level and progress into the view and then attaches the handlers;
 * a released slider comes back through the view's SAVE event to Save, which writes both values and
 * announces them. Hide gives the joystick back and drops the button handlers, while the SAVE
 * listener goes by itself afterwards.
 */
#include "game/ui/huds/DeveloperHudMediator.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/characters/player/Joystick.h"
#include "game/flow/GameConstants.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/flow/Log.h"
#include "game/framework/Inject.h"
#include "game/shell/InappReview.h"
#include "game/shell/UpdateNotifyHelper.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/NotEnoughCashHudMediator.h"
#include "game/ui/huds/SettingsHudMediator.h"

namespace Game {

// The table is built once, on the first call, and shared by later instances; it starts from the
// base class's points, so those stay included.
const InjectionTable& DeveloperHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<DeveloperHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&DeveloperHudMediator::_hudManager>(),
      Inject::Private<&DeveloperHudMediator::_gameManager>(),
      Inject::Private<&DeveloperHudMediator::_gameView>(),
      Inject::Private<&DeveloperHudMediator::_levelView>());
  return table;
}

void DeveloperHudMediator::Show() {
  SetJoystick(false);
  _isDeveloperDevice = GameConstants::IsDeveloperDevice();
  if (_view->AddCashButton() != nullptr) _view->AddCashButton()->node().SetActive(_isDeveloperDevice);
  if (_view->ResetButton() != nullptr) _view->ResetButton()->node().SetActive(_isDeveloperDevice);
  const GameModel& model = _gameManager->Model;
  const int lvl = model.LoadLvl();
  // Limits go in before the value, because the view takes back whatever number the slider holds
  // after LoadProgress. The upper limit is the one for the current level.
  _view->SetProgressSliderLimits(0, _levelView->MaxProgress(lvl));
  _view->LoadProgress(model.LoadProgress());
  _view->SetLvlSliderLimits(1, _levelView->MaxLevels());
  _view->LoadLvl(lvl);
  Listen<&DeveloperHudMediator::Save>(_view->SAVE);
  _buttons.Add(_view->CloseButton(), [this] { OnCloseButtonClick(); });
  _buttons.Add(_view->AddCashButton(), [this] { OnAddCashButtonClick(); });
  _buttons.Add(_view->ResetButton(), [this] { OnResetButtonClick(); });
  _buttons.Add(_view->LoadGameplayButton(), [this] { OnLoadGameplayButtonClick(); });
  _buttons.Add(_view->SettingsButton(), [this] { OnSettingsButtonClick(); });
  _buttons.Add(_view->NotEnoughCashButton(), [this] { OnNotEnoughCashButtonClick(); });
  _buttons.Add(_view->UpdateNoticeButton(), [this] { OnUpdateNoticeButtonClick(); });
  _buttons.Add(_view->ReviewButton(), [this] { OnReviewButtonClick(); });
}

void DeveloperHudMediator::Hide() {
  SetJoystick(true);
  _buttons.RemoveAll();
}

void DeveloperHudMediator::Save() {
  GameModel& model = _gameManager->Model;
  model.SaveProgress(_view->Progress());
  model.SaveLvl(_view->Lvl());
  model.Save();
  model.SetChanged();
  // Both events carry values read back from the model, so listeners get what it now reports rather
  // than the raw slider numbers.
  _gameManager->FireProgressChanged(model.LoadProgress());
  _gameManager->FireLevelChanged(model.LoadLvl());
}

void DeveloperHudMediator::OnAddCashButtonClick() {
  GameModel& model = _gameManager->Model;
  // Adds 1000 a press, so 250 becomes 1250, and saves before announcing the change.
  model.Cash += _cash;
  model.Save();
  model.SetChanged();
}

void DeveloperHudMediator::OnResetButtonClick() {
  // The store is emptied and flushed before the reload, so that the game starting up finds no old
  // values.
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  OnLoadGameplayButtonClick();
}

// The main scene comes back in place of everything loaded, and the game starts up afresh from it.
void DeveloperHudMediator::OnLoadGameplayButtonClick() {
  engine::SceneManager::Instance().LoadSceneAsync(0, engine::LoadSceneMode::Single);
}

void DeveloperHudMediator::OnCloseButtonClick() {
  _hudManager->HideAdditional<DeveloperHudMediator>();
}

void DeveloperHudMediator::OnSettingsButtonClick() {
  _hudManager->ShowAdditional<SettingsHudMediator>();
}

void DeveloperHudMediator::OnNotEnoughCashButtonClick() {
  _hudManager->ShowAdditional<NotEnoughCashHudMediator>();
}

void DeveloperHudMediator::OnUpdateNoticeButtonClick() {
  UpdateNotifyHelper::ShowPopup([](EResult result) {
    // The answer is only logged; a result other than Update is written as NotNow.
    Log::Info(std::string("Update notice answered: ") + (result == EResult::Update ? "Update" : "NotNow"));
  });
}

void DeveloperHudMediator::OnReviewButtonClick() {
  InappReview::Show();
}

void DeveloperHudMediator::SetJoystick(bool enabled) const {
  // A game view without a joystick is left alone.
  if (_gameView->Joystick != nullptr) _gameView->Joystick->SetEnabled(enabled);
}

}  // namespace Game
