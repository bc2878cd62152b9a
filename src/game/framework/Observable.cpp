/*
 * Wraps each observer in a listener bound to its OnObjectChanged, so adding, removing and looking
 * up all identify an observer by the same listener, and SetChanged passes the model itself.
 */
#include "game/framework/Observable.h"

#include <stdexcept>

namespace Game {

OneListener<IObservable&>::Listener Observable::ListenerOf(IObserver* observer) {
  if (observer == nullptr) throw std::invalid_argument("Observable: observer must not be null");
  return OneListener<IObservable&>::Listener::Of<&IObserver::OnObjectChanged>(observer);
}

void Observable::SetChanged() {
  _observers.Invoke(*this);
}

void Observable::AddObserver(IObserver* observer) {
  const int32_t before = _observers.Count();
  _observers.Add(ListenerOf(observer));
  // Re-adding a listed observer leaves the count unchanged, so the hook stays silent.
  if (_observers.Count() != before) OnObserversChanged(_observers.Count());
}

void Observable::RemoveObserver(IObserver* observer) {
  const int32_t before = _observers.Count();
  _observers.Remove(ListenerOf(observer));
  if (_observers.Count() != before) OnObserversChanged(_observers.Count());
}

bool Observable::HasObserver(IObserver* observer) const {
  return _observers.Contains(ListenerOf(observer));
}

}  // namespace Game
