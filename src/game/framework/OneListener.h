#pragma once

#include "game/framework/BaseOneListener.h"
#include "game/framework/Delegate.h"

namespace Game {

// A re-entrant listener list with one Invoke signature; OneListener<> takes no argument,
// OneListener<State*> one, and so on.
template <class... Args>
class OneListener : public BaseOneListener<Delegate<Args...>> {
 public:
  using Listener = Delegate<Args...>;

  void Invoke(Args... args) {
    this->Walk([&](const Listener& listener) { listener(args...); });
  }
};

}  // namespace Game
