#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/framework/BaseOneListener.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Inject.h"
#include "game/framework/Injectable.h"
#include "game/framework/Injector.h"
#include "game/framework/OneListener.h"
#include "game/framework/State.h"
#include "game/framework/StateLog.h"
#include "game/framework/TypeName.h"

namespace Game {

// Owns the current state of the family TState and switches between states, injecting each one before
// it starts. States switched to by class are cached and reused; states handed over as instances are not.
// A state may switch its own manager from inside Initialize or any other call: a replaced state is never
// freed while it may be on the call stack (at the end of the frame, or with the manager when no engine
// runs).
template <class TState>
class StateManager : public Injectable, public IDisposable {
  static_assert(std::is_base_of_v<State, TState>, "a state manager runs a family of State");

 public:
  using ChangeStateListener = Delegate<TState*>;

  StateManager() { _statesMap.reserve(10); }
  StateManager(const StateManager&) = delete;
  StateManager& operator=(const StateManager&) = delete;
  ~StateManager() override = default;

  const InjectionTable& InjectionPoints() const override {
    static const InjectionTable table = Inject::Points<StateManager>(
        Injectable::InjectionPoints(), Inject::Protected<&StateManager::_injector>());
    return table;
  }

  // Switches to a state that is not cached; the manager owns it from now on.
  void SwitchToState(std::unique_ptr<TState> state) {
    if (state == nullptr) throw std::invalid_argument("StateManager: cannot switch to a null state");
    TState* target = state.get();
    Prepare(target);
    Retire(std::move(_instanceState));
    _instanceState = std::move(state);
    Enter(target);
  }

  // Switches to the cached instance of TConcrete, made with its default construction on first use.
  template <class TConcrete>
  requires std::derived_from<TConcrete, TState> && std::default_initializable<TConcrete>
  void SwitchToState() {
    auto it = _statesMap.find(typeid(TConcrete));
    if (it == _statesMap.end())
      it = _statesMap.emplace(typeid(TConcrete), std::make_unique<TConcrete>()).first;
    TState* target = it->second.get();
    Prepare(target);
    Retire(std::move(_instanceState));
    Enter(target);
  }

  virtual TState* Current() const { return _state; }

  // Disposes the current state, then forgets it and every cached state. Listeners stay subscribed. The
  // state is still Current() while its Dispose runs, as it is when a switch disposes it.
  void Dispose() override {
    if (_state != nullptr) Leave(*_state);
    SetCurrent(nullptr);
    Retire(std::move(_instanceState));
    for (auto& [type, cached] : _statesMap) Retire(std::move(cached));
    _statesMap.clear();
  }

  // Told about each new current state.
  BaseOneListener<ChangeStateListener>& CHANGE_STATE() { return _onChangeState; }

 protected:
  virtual void SetCurrent(TState* state) { _state = state; }

  Injector* _injector = nullptr;

 private:
  // Injects the state; a failure here leaves the manager as it was.
  void Prepare(TState* state) {
    if (_injector == nullptr) {
      throw std::logic_error("StateManager " + TypeName::Of(typeid(*this)) + " was never injected");
    }
    _injector->Inject(state);
  }

  void Enter(TState* state) {
    if (_state != nullptr) Leave(*_state);
    SetCurrent(state);
    if (StateLog::Write != nullptr) StateLog::Write(typeid(*state));
    state->Initialize();
    // Initialize may have switched again: the listeners hear whichever state is current now.
    _onChangeState.Invoke(Current());
  }

  // Disposes the state that is left. One whose Dispose skipped its base's would leave listeners that
  // call it after it is gone.
  void Leave(TState& state) {
    state.Dispose();
    if (state.IsListening()) {
      throw std::logic_error(TypeName::Dotted(typeid(state)) +
                             " still listens after Dispose: its Dispose must call its base's");
    }
  }

  // A replaced state may still be running (it may be the caller): free it only when nothing can be.
  void Retire(std::unique_ptr<TState> state) {
    if (state == nullptr) return;
    if (engine::Engine::HasCurrent()) {
      engine::Engine::Current().DeleteLater(std::move(state));
    } else {
      _retired.push_back(std::move(state));
    }
  }

  OneListener<TState*> _onChangeState;
  std::unordered_map<std::type_index, std::unique_ptr<TState>> _statesMap;
  TState* _state = nullptr;
  std::unique_ptr<TState> _instanceState;         // the current state when it was handed over as an instance
  std::vector<std::unique_ptr<TState>> _retired;  // replaced states, kept while no engine frames run
};

}  // namespace Game
