/*
 * Carries a note along the shared cash arc toward the player, one step per timer tick. Initialize
 * records the start and subscribes OnTICK, which reads the aim point anew on each tick, so the arc
 * bends after a moving player. Once the flight time is used up, the controller is asked to have
 * the note removed.
 */
#include "game/economy/cash/states/CashFlyToPlayerState.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/economy/cash/CashController.h"
#include "game/economy/cash/CashView.h"
#include "game/economy/cash/states/CashFlight.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"

namespace Game::Level::Cash::States {

const InjectionTable& CashFlyToPlayerState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<CashFlyToPlayerState>(
      CashState::InjectionPoints(), Inject::Private<&CashFlyToPlayerState::_gameManager>(),
      Inject::Private<&CashFlyToPlayerState::_timer>());
  return table;
}

void CashFlyToPlayerState::Initialize() {
  _startPosition = _cash->node().position();
  _timeElapsed = 0.0f;
  _cash->View->ClearTrail();
  Listen<&CashFlyToPlayerState::OnTICK>(_timer->TICK());
}

void CashFlyToPlayerState::OnTICK() {
  _cash->node().SetPosition(
      CashFlight::At(_startPosition, _gameManager->Player->View()->AimPosition(), _timeElapsed));
  _timeElapsed += engine::Time::deltaTime();
  // Time is added after the move: with 0.125 s ticks the note is drawn at 0, 0.125 and 0.25, and
  // the third tick ends the flight at 0.375.
  if (_timeElapsed >= CashFlight::_flyTime) _cash->FireRemoveCash();
}

}  // namespace Game::Level::Cash::States
