/*
 * Flies one bank note by swapping the state that moves it. The constructor places the view and
 * wires the state manager to a child context; after that each movement call replaces the current
 * state, and REMOVE_CASH tells listeners that the note can be taken away.
 */
#include "game/economy/cash/CashController.h"

#include "engine/scene/Node.h"
#include "game/economy/cash/CashView.h"
#include "game/economy/cash/states/CashFlyToPileState.h"
#include "game/economy/cash/states/CashFlyToPlayerState.h"
#include "game/economy/cash/states/CashFlyToRemoveState.h"
#include "game/economy/cash/states/CashIdleState.h"

namespace Game {

using namespace Level::Cash::States;

CashController::CashController(CashView* view, const glm::vec3& startPosition, Context* context)
    : View(view),
      _context(std::make_unique<Context>(context)),
      _injector(std::make_unique<Injector>(_context.get())),
      _stateManager(std::make_unique<StateManager<CashState>>()) {
  View->node().SetPosition(startPosition);
  // The controller goes into the context before the state manager is injected from it.
  _context->Install(this, _injector.get());
  _injector->Inject(_stateManager.get());
}

// Defined here because the header only forward-declares CashState, which the state manager needs
// complete when it is destroyed.
CashController::~CashController() = default;

engine::Node& CashController::node() const {
  return View->node();
}

engine::Node* CashController::Rotation() const {
  return View->Rotation();
}

CashState* CashController::CurrentState() const {
  return _stateManager->Current();
}

void CashController::Idle() {
  _stateManager->SwitchToState(std::make_unique<CashIdleState>());
}

void CashController::FlyToPile(const glm::vec3& endPosition) {
  // The target travels in the new state's constructor, so another call replaces the flight with
  // one to the new position.
  _stateManager->SwitchToState(std::make_unique<CashFlyToPileState>(endPosition));
}

void CashController::FlyToRemove(const glm::vec3& endPosition) {
  _stateManager->SwitchToState(std::make_unique<CashFlyToRemoveState>(endPosition));
}

void CashController::FlyToPlayer() {
  _stateManager->SwitchToState<CashFlyToPlayerState>();
}

void CashController::FireRemoveCash() {
  REMOVE_CASH.Invoke(this);
}

// Ends the state machine only; the view is left as it is.
void CashController::Dispose() {
  _stateManager->Dispose();
}

}  // namespace Game
