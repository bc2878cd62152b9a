/*
 * Ties one character's view to its state machine. The constructor builds a child context, installs
 * the controller in it and injects the state manager, which has to happen before the first
 * SwitchToState. Registration as a state dump source lasts from construction until Dispose or the
 * destructor, whichever comes first.
 */
#include "game/characters/customer/UnitController.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/characters/unit/UnitView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/StateDump.h"
#include "game/framework/TypeName.h"
#include "game/kinds/AnimationType.h"

namespace Game {

UnitController::UnitController(UnitView* view, int index, Context* context, std::string kind)
    : _view(view),
      _kind(std::move(kind)),
      _context(std::make_unique<Context>(context)),
      _injector(std::make_unique<Injector>(_context.get())),
      _stateManager(std::make_unique<StateManager<UnitState>>()) {
  _view->Index = index;
  _context->Install(this, _injector.get());
  _injector->Inject(_stateManager.get());
  const GameConfig& config = *context->Get<GameConfig>();
  _model.WalkSpeed = config.CustomerWalkSpeed;
  _model.RotateSpeed = config.PlayerRotationSpeed;
  if (engine::NavMeshAgent* agent = _view->NavMeshAgent()) agent->speed = config.CustomerWalkSpeed;
  if (context->Contains<GameManager>()) {
    _gameManager = context->Get<GameManager>();
    _gameManager->AddStateDumpSource(this);
  }
}

// Covers a controller destroyed without Dispose, so the GameManager is not left holding a pointer
// to it; _disposed keeps the removal from being repeated.
UnitController::~UnitController() {
  if (!_disposed && _gameManager != nullptr) _gameManager->RemoveStateDumpSource(this);
}

void UnitController::SwitchToState(std::unique_ptr<UnitState> state) {
  _stateManager->SwitchToState(std::move(state));
}

void UnitController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_gameManager != nullptr) _gameManager->RemoveStateDumpSource(this);
  _stateManager->Dispose();
}

engine::Node& UnitController::Node() const {
  return _view->node();
}

void UnitController::AddStateEntries(StateDump& dump) const {
  const UnitState* current = _stateManager->Current();
  // The state name is empty while no state is current.
  dump.AddCharacter(_kind, Node().position(), current != nullptr ? TypeName::Dotted(typeid(*current)) : "",
                    AnimationTypeName(_view->CurrentType()));
}

}  // namespace Game
