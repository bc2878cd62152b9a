/*
 * Carries a note along the shared cash arc to a fixed point, one step per timer tick. Initialize
 * records the start and subscribes OnTICK, which hands over to the subclass's OnEnd when the time
 * is up.
 */
#include "game/economy/cash/states/CashFlyToPositionState.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/economy/cash/CashController.h"
#include "game/economy/cash/CashView.h"
#include "game/economy/cash/states/CashFlight.h"
#include "game/flow/Timer.h"

namespace Game::Level::Cash::States {

const InjectionTable& CashFlyToPositionState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<CashFlyToPositionState>(
      CashState::InjectionPoints(), Inject::Protected<&CashFlyToPositionState::_timer>());
  return table;
}

void CashFlyToPositionState::Initialize() {
  _startPosition = _cash->node().position();
  _timeElapsed = 0.0f;
  _cash->View->ClearTrail();
  Listen<&CashFlyToPositionState::OnTICK>(_timer->TICK());
}

void CashFlyToPositionState::OnTICK() {
  _cash->node().SetPosition(CashFlight::At(_startPosition, _endPosition, _timeElapsed));
  _timeElapsed += engine::Time::deltaTime();
  if (_timeElapsed < CashFlight::_flyTime) return;
  // The last arc point falls short of the end: at 0.25 s of 0.3 the note is still about 1.1 units
  // too high. Landing it before OnEnd lets a pile note rest exactly in its slot.
  _cash->node().SetPosition(_endPosition);
  OnEnd();
}

}  // namespace Game::Level::Cash::States
