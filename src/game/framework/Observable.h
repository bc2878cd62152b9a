#pragma once

#include <cstdint>

#include "game/framework/IObservable.h"
#include "game/framework/IObserver.h"
#include "game/framework/OneListener.h"

namespace Game {

// Base of every model. Observers are kept in a re-entrant list (same add, remove and walk rules as
// OneListener), so a view may unbind or rebind while being told about a change.
class Observable : public IObservable {
 public:
  Observable() = default;
  // Observers belong to one model instance: a copy starts unobserved, and assigning a model's values
  // keeps the observers of the model assigned to.
  Observable(const Observable&) {}
  Observable& operator=(const Observable&) { return *this; }
  ~Observable() override = default;

  // Calls OnObjectChanged(*this) on every observer.
  void SetChanged() override;
  void AddObserver(IObserver* observer) override;
  void RemoveObserver(IObserver* observer) override;

  int32_t ObserversCount() const { return _observers.Count(); }
  bool HasObserver(IObserver* observer) const;

 protected:
  // Called with the new count when an observer joins or leaves (not when one only moves to the end).
  virtual void OnObserversChanged(int32_t /*count*/) {}

 private:
  static OneListener<IObservable&>::Listener ListenerOf(IObserver* observer);

  OneListener<IObservable&> _observers;
};

}  // namespace Game
