/*
 * Shows the level reached and its cash reward, and pays that reward when the player closes the
 * screen, not when it opens. Closing can also point the camera at the area that goes with the new
 * level.
 */
#include "game/ui/huds/LevelUpHudMediator.h"
#include "game/ui/ScreenDumpEntry.h"

#include "engine/ui/Button.h"
#include "game/characters/player/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/framework/Inject.h"
#include "game/places/areas/AreaController.h"
#include "game/places/areas/AreaView.h"
#include "game/places/entity/EntityHudView.h"
#include "game/ui/HudManager.h"

namespace Game {

const InjectionTable& LevelUpHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<LevelUpHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&LevelUpHudMediator::_gameManager>(),
      Inject::Private<&LevelUpHudMediator::_gameView>(), Inject::Private<&LevelUpHudMediator::_levelView>(),
      Inject::Private<&LevelUpHudMediator::_hudManager>());
  return table;
}

void LevelUpHudMediator::AddStateEntries(StateDump& dump) const {
  ScreenDumpEntry::AddButton(ScreenDumpEntry::Add(dump, "LevelUpHud"), "Close", _view->CloseButton());
}

void LevelUpHudMediator::Show() {
  ScaleUp(_view->node(), _popDuration);
  _view->SetLvl(_gameManager->Model.LoadLvl());
  _view->SetReward(_reward);
  if (_view->CloseButton() != nullptr)
    _closeClick = _view->CloseButton()->onClick.Add([this] { OnCloseButtoClick(); });
}

void LevelUpHudMediator::Hide() {
  if (_view->CloseButton() != nullptr) _view->CloseButton()->onClick.Remove(_closeClick);
}

void LevelUpHudMediator::OnCloseButtoClick() {
  // A repeated press stops here, so the reward is paid once: with 500 cash and a reward of 200,
  // two quick presses leave 700.
  if (_closed) return;
  _closed = true;
  GameModel& model = _gameManager->Model;
  model.Cash += _reward;
  model.Save();
  model.SetChanged();
  const int lvl = model.LoadLvl();
  CameraController* rig = _gameView->CameraController;
  // At the highest level the camera stays where it is. Below it, the area is looked up by the
  // level number, and the camera moves only if that area exists and has a HUD view to aim at.
  if (lvl < _levelView->MaxLevels() && rig != nullptr) {
    AreaController* area = _gameManager->FindArea(lvl);
    if (area != nullptr && area->View().HudView() != nullptr) {
      rig->SetTarget(&area->View().HudView()->node());
      rig->ZoomIn(true);
    }
  }
  _hudManager->HideAdditional(this);
}

}  // namespace Game
