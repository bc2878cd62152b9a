#pragma once

#include <type_traits>

#include "game/framework/InjectionTable.h"

namespace Game {

// Base of every class with injection points. Each such class overrides InjectionPoints() with its own
// table, chained to its base class's table (see Inject.h); a class that does not override it inherits
// only the protected points of the nearest class that does.
class Injectable {
 public:
  virtual ~Injectable() = default;

  virtual InjectionTable InjectionPoints() const { return InjectionTable(typeid(Injectable), {}); }

  // The injectable side of any object, or null when it has none.
  template <class T>
  static Injectable* Of(T* object) {
    if constexpr (std::is_base_of_v<Injectable, T>) {
      return object;
    } else if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<Injectable*>(object);
    } else {
      return nullptr;
    }
  }
};

}  // namespace Game
