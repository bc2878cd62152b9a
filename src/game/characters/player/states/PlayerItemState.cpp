/*
 * Counts down the work left on one item on each tick, then reports the item finished and returns
 * the player to idle. The item is taken out of the game manager for as long as the state lasts, so
 * Initialize and Dispose must stay paired. Derived states change the ending by overriding
 * OnItemFinished.
 */
#include "game/characters/player/states/PlayerItemState.h"

#include "engine/core/Time.h"
#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/states/PlayerIdleState.h"
#include "game/characters/player/states/PlayerWalkState.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/items/ItemController.h"
#include "game/shell/BMUtils.h"

namespace Game::Level::Player::PlayerState {

namespace {
// Cleaning runs its countdown five times as fast: a Duration of 10 is over in 2 seconds.
constexpr float kCleaningPace = 5.0f;
}

const InjectionTable& PlayerItemState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<PlayerItemState>(
      PlayerState::InjectionPoints(), Inject::Protected<&PlayerItemState::_timer>(),
      Inject::Protected<&PlayerItemState::_gameView>(), Inject::Protected<&PlayerItemState::_gameManager>());
  return table;
}

void PlayerItemState::Initialize() {
  _gameManager->RemoveItem(_item);
  Listen<&PlayerItemState::OnItemTick>(_timer->TICK());
}

void PlayerItemState::Dispose() {
  _gameManager->AddItem(_item);
  PlayerState::Dispose();
}

void PlayerItemState::OnItemTick() {
  if (_gameView->Joystick->IsTouched) _player->SwitchToState<PlayerWalkState>();
  PlayerOnItem();
}

void PlayerItemState::PlayerOnItem() {
  ItemModel& model = _item->Model();
  const float pace = _item->Type() == ItemType::Clean ? kCleaningPace : 1.0f;
  // The remainder is kept in the item's model, not in this state, and nothing here resets it when
  // the player leaves early.
  model.Duration -= engine::Time::deltaTime() * pace;
  model.SetChanged();
  if (model.Duration > 0.0f) return;
  if (_item->Type() == ItemType::ReceptionDesk) BMUtils::PlaySFX("SFX_Checkin");
  OnItemFinished();
}

void PlayerItemState::OnItemFinished() {
  // Fired before the switch, while this state is still the current one.
  _item->FireItemFinished();
  _player->SwitchToState<PlayerIdleState>();
}

}  // namespace Game::Level::Player::PlayerState
