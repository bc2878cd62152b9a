#pragma once

#include <memory>
#include <string>

#include "game/characters/customer/states/UnitState.h"
#include "game/characters/unit/UnitModel.h"
#include "game/flow/IStateDumpSource.h"
#include "game/framework/Context.h"
#include "game/framework/Event.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Injector.h"
#include "game/framework/StateManager.h"

namespace engine {
class Node;
}

namespace Game {

class GameManager;

// One customer or receptionist for as long as it is out of its pool: the view it steers, how it walks,
// and its state machine. Its states are injected from a child of the level's context that also holds
// this controller. While it lives it is one entry of the state dump's characters.
class UnitController : public IDisposable, public IStateDumpSource {
 public:
  using UnitState = Level::Unit::UnitState::UnitState;
  using UnitView = Level::Unit::UnitView;

  // index: the pool the view came from; written into the view so it goes back there.
  UnitController(UnitView* view, int index, Context* context, std::string kind = "customer");
  ~UnitController() override;
  UnitController(const UnitController&) = delete;
  UnitController& operator=(const UnitController&) = delete;

  Event<UnitController*> ON_REMOVE;            // the customer has reached the exit
  Event<UnitController*> ON_REMOVE_FROM_LINE;  // the customer has left the reception queue for its room

  // Area number of the customer's room, set at check-in; -1 once it heads for the exit.
  int Area = 0;

  template <class T>
  void SwitchToState() {
    _stateManager->SwitchToState<T>();
  }
  void SwitchToState(std::unique_ptr<UnitState> state);
  UnitState* CurrentState() const { return _stateManager->Current(); }

  // Leaves the current state (its pending calls go with it); the view stays for its pool.
  void Dispose() override;

  void FireUnitRemove() { ON_REMOVE.Invoke(this); }
  void FireUnitRemoveFromLine() { ON_REMOVE_FROM_LINE.Invoke(this); }

  UnitView* View() const { return _view; }
  const Level::Unit::UnitModel& Model() const { return _model; }
  engine::Node& Node() const;
  const std::string& Kind() const { return _kind; }

  void AddStateEntries(StateDump& dump) const override;

 private:
  UnitView* _view;
  std::string _kind;
  Level::Unit::UnitModel _model;
  GameManager* _gameManager = nullptr;  // where it shows in the state dump; null without a game
  std::unique_ptr<Context> _context;
  std::unique_ptr<Injector> _injector;
  std::unique_ptr<StateManager<UnitState>> _stateManager;
  bool _disposed = false;
};

}  // namespace Game
