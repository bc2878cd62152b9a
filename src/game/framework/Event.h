#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/framework/Delegate.h"

namespace Game {

// A game event with multicast rules: listeners run in subscription order, the same listener may be
// subscribed more than once, removing drops its latest subscription, and the set of listeners is fixed
// when the event is raised (changes made by a listener apply from the next raise).
template <class... Args>
class Event {
 public:
  using Listener = Delegate<Args...>;

  void Add(const Listener& listener) { _listeners.push_back(listener); }
  void Remove(const Listener& listener) {
    for (size_t i = _listeners.size(); i-- > 0;) {
      if (_listeners[i] == listener) {
        _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void Clear() { _listeners.clear(); }

  void Invoke(Args... args) const {
    if (_listeners.empty()) return;
    const std::vector<Listener> snapshot = _listeners;
    for (const Listener& listener : snapshot) listener(args...);
  }

  bool Empty() const { return _listeners.empty(); }
  int32_t Count() const { return static_cast<int32_t>(_listeners.size()); }

 private:
  std::vector<Listener> _listeners;
};

}  // namespace Game
