#pragma once

#include <memory>

#include "game/framework/Context.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Injector.h"
#include "game/framework/StateManager.h"

namespace Game {

// The common frame of a place's controller: a child injection context of the level's context with its
// own injector, and the place's state machine, injected from that context. The concrete controller
// installs itself in the context before its first switch, so every state can receive it besides the
// level's services. Disposing leaves the current state, which undoes its subscriptions. The disposable
// part is virtual, shared with EntityController when a place is both.
template <class TState>
class PlaceController : public virtual IDisposable {
 public:
  PlaceController(const PlaceController&) = delete;
  PlaceController& operator=(const PlaceController&) = delete;

  void SwitchToState(std::unique_ptr<TState> state) { _stateManager->SwitchToState(std::move(state)); }
  // Switches to the manager's cached instance of TConcrete.
  template <class TConcrete>
  void SwitchToState() {
    _stateManager->template SwitchToState<TConcrete>();
  }
  TState* CurrentState() const { return _stateManager->Current(); }
  void Dispose() override { _stateManager->Dispose(); }

 protected:
  explicit PlaceController(Context& levelContext)
      : _context(&levelContext),
        _injector(&_context),
        _stateManager(std::make_unique<StateManager<TState>>()) {
    _context.Install(&_injector);
    _injector.Inject(_stateManager.get());
  }

  Context _context;
  Injector _injector;
  std::unique_ptr<StateManager<TState>> _stateManager;
};

}  // namespace Game
