#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/framework/Injectable.h"
#include "game/framework/InjectionPoint.h"

namespace Game {

class Context;

// Fills the injection points of objects from one context. The points of each concrete class are
// collected once and cached.
class Injector {
 public:
  explicit Injector(Context* context);
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  // Assigns every injection point of the object's concrete class from the context, overwriting what the
  // fields held. Null, or an object without injection points, is left alone.
  template <class T>
  void Inject(T* object) {
    Inject(Injectable::Of(object));
  }
  void Inject(Injectable* object);

  template <class T>
  T* Get() const;

  Context& GetContext() const { return _context; }

  // The points filled for instances of the object's concrete class, cached on first use.
  const std::vector<InjectionPoint>& TryToMapFields(const Injectable& object);

 private:
  std::unordered_map<std::type_index, std::vector<InjectionPoint>> _fieldsMap;
  Context& _context;
};

}  // namespace Game

#include "game/framework/Context.h"

namespace Game {
template <class T>
T* Injector::Get() const {
  return _context.Get<T>();
}
}  // namespace Game
