#pragma once

#include <type_traits>

#include "game/framework/InjectionTable.h"

namespace Game {

// Base of every class with injection points. Each such class overrides InjectionPoints() with its own
// static table, chained to its base class's table (see Inject.h). The injector fills all points of a
// table only for instances whose concrete class owns it; a subclass that declares no table of its own
// receives the protected points only.
class Injectable {
 public:
  virtual ~Injectable() = default;

  virtual const InjectionTable& InjectionPoints() const;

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
