/*
 * Feeds the gameplay overlay its limits and model, and opens other screens from its buttons. Show
 * sets the limits, binds the model and attaches handlers; after that a level change refreshes the
 * progress limit and an elevator purchase refreshes the gyms button. Hide undoes the binding and
 * the clicks.
 */
#include "game/ui/huds/GamePlayHudMediator.h"

#include "engine/ui/Button.h"
#include "game/flow/GameConstants.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelView.h"
#include "game/framework/Inject.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/DeveloperHudMediator.h"
#include "game/ui/huds/HotelsHudMediator.h"
#include "game/ui/huds/SettingsHudMediator.h"

namespace Game {

// Built on the first call and reused by later mediators of this class, with the base class's
// points included.
const InjectionTable& GamePlayHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<GamePlayHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&GamePlayHudMediator::_levelView>(),
      Inject::Private<&GamePlayHudMediator::_gameManager>(),
      Inject::Private<&GamePlayHudMediator::_hudManager>());
  return table;
}

void GamePlayHudMediator::Show() {
  if (_view->DeveloperButton() != nullptr)
    _view->DeveloperButton()->node().SetActive(GameConstants::IsDeveloperDevice());
  // Both limits are set before SetModel, so a drawing started by the binding already has them. The
  // Redraw inside UpdateMaxProgress does nothing while no model is bound.
  _view->MaxLevels = _levelView->MaxLevels();
  UpdateMaxProgress(_gameManager->Model.LoadLvl());
  HotelsButtonVisibility();
  _view->SetModel(&_gameManager->Model);
  if (_view->HotelsButton() != nullptr)
    _hotelsClick = _view->HotelsButton()->onClick.Add([this] { OnHotelsButtonClick(); });
  if (_view->DeveloperButton() != nullptr)
    _developerClick = _view->DeveloperButton()->onClick.Add([this] { OnDeveloperButtonClick(); });
  if (_view->SettingsButton() != nullptr)
    _settingsClick = _view->SettingsButton()->onClick.Add([this] { OnSettingsButtonClick(); });
  // These two need no counterpart in Hide: StopListening takes them off after it.
  Listen<&GamePlayHudMediator::UpdateMaxProgress>(_gameManager->LEVEL_CHANGED);
  Listen<&GamePlayHudMediator::OnElevatorPurchased>(_gameManager->ELEVATOR_PURCHASED);
}

// The overlay lets go of the game model here: the model belongs to this visit's game manager, which is
// gone before the next gym's overlay opens.
void GamePlayHudMediator::Hide() {
  _view->SetModel(nullptr);
  // Each button is checked again as in Show, so an id is used only where a click was attached.
  if (_view->HotelsButton() != nullptr) _view->HotelsButton()->onClick.Remove(_hotelsClick);
  if (_view->DeveloperButton() != nullptr) _view->DeveloperButton()->onClick.Remove(_developerClick);
  if (_view->SettingsButton() != nullptr) _view->SettingsButton()->onClick.Remove(_settingsClick);
}

void GamePlayHudMediator::UpdateMaxProgress(int lvl) {
  // The limit must be in place before Redraw, which puts it into the text and the fill.
  _view->MaxProgress = _levelView->MaxProgress(lvl);
  _view->Redraw();
}

// The elevator of gym h leads to gym h + 1 and is stored under that number (Hotel2Elevator3).
void GamePlayHudMediator::HotelsButtonVisibility() {
  if (_view->HotelsButton() == nullptr) return;
  const GameModel& model = _gameManager->Model;
  const std::string elevator =
      GameModel::GenerateEntityID(model.Hotel, EntityType::Elevator, model.Hotel + 1);
  _view->HotelsButton()->node().SetActive(model.LoadPlaceIsPurchased(elevator));
}

void GamePlayHudMediator::OnDeveloperButtonClick() {
  _hudManager->ShowAdditional<DeveloperHudMediator>();
}

void GamePlayHudMediator::OnSettingsButtonClick() {
  _hudManager->ShowAdditional<SettingsHudMediator>();
}

void GamePlayHudMediator::OnHotelsButtonClick() {
  _hudManager->ShowAdditional<HotelsHudMediator>();
}

}  // namespace Game
