#pragma once

#include <cstdint>
#include <typeindex>

namespace Game {

class Context;
class Injectable;

// How a marked field is declared in its class: private points are filled only for instances whose
// concrete class declares them; protected points are filled for subclasses too.
enum class InjectionAccess : int32_t { Private, Protected };

// One marked field: the class of the service it receives and how to assign it.
class InjectionPoint {
 public:
  using Filler = void (*)(Injectable& target, const Context& context);

  InjectionPoint(std::type_index declaredType, InjectionAccess access, Filler fill)
      : _declaredType(declaredType), _access(access), _fill(fill) {}

  std::type_index DeclaredType() const { return _declaredType; }
  InjectionAccess Access() const { return _access; }
  // Looks the declared type up in the context and assigns it, overwriting what the field held.
  void Fill(Injectable& target, const Context& context) const { _fill(target, context); }

 private:
  std::type_index _declaredType;
  InjectionAccess _access;
  Filler _fill;
};

}  // namespace Game
