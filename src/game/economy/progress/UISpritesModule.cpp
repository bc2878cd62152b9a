#include "game/economy/progress/UISpritesModule.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/graphics/Camera.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/Joystick.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/flow/Log.h"
#include "game/flow/StateDump.h"
#include "game/framework/Inject.h"
#include "game/shell/BMUtils.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/LevelUpHudMediator.h"

namespace Game {

UISpritesModule::UISpritesModule(UISpritesModuleView* view) : Module(view) {
  if (_view == nullptr)
    throw std::logic_error("UISpritesModule: the game view's node has no UISpritesModuleView");
}

const InjectionTable& UISpritesModule::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<UISpritesModule>(
      Module::InjectionPoints(), Inject::Private<&UISpritesModule::_gameManager>(),
      Inject::Private<&UISpritesModule::_gameView>(), Inject::Private<&UISpritesModule::_levelView>(),
      Inject::Private<&UISpritesModule::_hudManager>());
  return table;
}

// The view's counters are per flight, so one subscription for the whole visit credits every star once
// however the flights overlap.
void UISpritesModule::Initialize() {
  Listen<&UISpritesModule::AddGameProgress>(_gameManager->ADD_GAME_PROGRESS);
  Listen<&UISpritesModule::OnOneFinished>(_view->ON_ONE_FINISHED);
  Listen<&UISpritesModule::OnAllFinished>(_view->ON_ALL_FINISHED);
  _gameManager->AddStateDumpSource(this);
  CreditPendingAtStart();
}

// What was awarded but never landed counts now, all at once. A negative count (a damaged store) would
// swallow later awards: it is logged and reset.
void UISpritesModule::CreditPendingAtStart() {
  const GameModel& model = _gameManager->Model;
  const int pending = model.LoadPendingProgress();
  if (pending > 0) {
    CreditPoints(pending);
  } else if (pending < 0) {
    Log::Error("UISpritesModule: stored \"HotelProgressPending" + std::to_string(model.Hotel) + "\" is " +
               std::to_string(pending) + ", not a count of points; it is reset to 0");
    model.SavePendingProgress(0);
  }
}

void UISpritesModule::Dispose() {
  Module::Dispose();
  // Stars still flying stay pending in the store and count at the next play start. Level-up screens go
  // with the visit: they pay into this visit's game model.
  _view->StopFlights();
  _hudManager->HideAdditional<LevelUpHudMediator>();
  _gameManager->RemoveStateDumpSource(this);
}

void UISpritesModule::AddGameProgress(glm::vec3 startPosition, int progressDelta) {
  if (progressDelta < 1) return;
  BMUtils::PlaySFX("SFX_StarUp");
  SetJoystick(false);
  CameraController* rig = _gameView->CameraController;
  if (rig == nullptr || rig->Camera() == nullptr)
    throw std::logic_error("UISpritesModule: the game view has no camera rig with a camera");
  _view->ShowParticles(progressDelta, rig->Camera()->WorldToScreenPoint(startPosition));
}

void UISpritesModule::OnOneFinished() {
  CreditPoints(1);
}

// The progress is written before the pending count goes down: stopped in between, the game counts the
// points twice rather than never. The progress stops at the largest int.
void UISpritesModule::CreditPoints(int points) {
  GameModel& model = _gameManager->Model;
  const int64_t sum = int64_t{model.LoadProgress()} + points;
  const int progress = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  model.SaveProgress(progress);
  model.SavePendingProgress(std::max(0, model.LoadPendingProgress() - points));
  _gameManager->FireProgressChanged(progress);
  CheckIfReachNewLvl(progress);
  model.Save();
  model.SetChanged();
}

// A level whose areas award nothing is passed at once: waiting for a further point there would strand the
// player for good when it is the last one (nothing is left to earn, and the highest level opens the
// elevator).
void UISpritesModule::CheckIfReachNewLvl(int progress) {
  const GameModel& model = _gameManager->Model;
  for (int lvl = model.LoadLvl(); progress >= _levelView->MaxProgress(lvl) && lvl < _levelView->MaxLevels();
       lvl = model.LoadLvl()) {
    model.SaveLvl(lvl + 1);
    _gameManager->FireLevelChanged(model.LoadLvl());
    _hudManager->ShowAdditional<LevelUpHudMediator>();
    BMUtils::PlaySFX("SFX_LevelUp");
  }
}

void UISpritesModule::OnAllFinished(int /*progressDelta*/) {
  if (_view->FlightsInAir() == 0) SetJoystick(true);
}

void UISpritesModule::AddStateEntries(StateDump& dump) const {
  dump.root()["pendingProgress"] = _gameManager->Model.LoadPendingProgress();
}

void UISpritesModule::SetJoystick(bool enabled) const {
  if (_gameView->Joystick != nullptr) _gameView->Joystick->SetEnabled(enabled);
}

}  // namespace Game
