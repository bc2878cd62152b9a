#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "game/framework/ContextTypeError.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"
#include "game/framework/TypeName.h"

namespace Game {

// A non-owning reference to one object held by a Context, with what the context needs to know about it:
// its concrete class, and whether it can be disposed or injected.
class InstalledObject {
 public:
  // The class an object is keyed by when installed without a chosen key: its dynamic class.
  template <class T>
  static std::type_index ConcreteTypeOf(T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
      return typeid(*object);
    } else {
      return typeid(T);
    }
  }

  template <class T>
  static InstalledObject Of(T* object) {
    InstalledObject installed(ConcreteTypeOf(object));
    if constexpr (std::is_polymorphic_v<T>) {
      installed._object = dynamic_cast<void*>(const_cast<std::remove_const_t<T>*>(object));
      installed._disposable = dynamic_cast<IDisposable*>(object);
    } else {
      installed._object = const_cast<std::remove_const_t<T>*>(object);
    }
    installed._installedAs = const_cast<std::remove_const_t<T>*>(object);
    installed._throwInstalledAs = &ThrowAs<std::remove_const_t<T>>;
    installed._injectable = Injectable::Of(const_cast<std::remove_const_t<T>*>(object));
    return installed;
  }

  std::type_index ConcreteType() const { return _concreteType; }
  // The object's own address (the whole object, whatever pointer it was installed through).
  const void* Address() const { return _object; }
  IDisposable* Disposable() const { return _disposable; }
  Injectable* InjectableObject() const { return _injectable; }

  // The object as a T*: when its concrete class is T, or when the pointer it was installed through
  // converts to T* (a base class). Anything else is a ContextTypeError.
  template <class T>
  T* As() const {
    if (_concreteType == std::type_index(typeid(T))) return static_cast<T*>(_object);
    // A thrown pointer is caught by a handler for any of its public base classes: the language's own
    // derived-to-base check, available without knowing the installed type here.
    try {
      _throwInstalledAs(_installedAs);
    } catch (T* converted) {
      return converted;
    } catch (...) {
    }
    throw ContextTypeError("Context entry for " + TypeName::Of(typeid(T)) + " holds a " +
                           TypeName::Of(_concreteType) + ", which is not a " + TypeName::Of(typeid(T)));
  }

 private:
  explicit InstalledObject(std::type_index concreteType) : _concreteType(concreteType) {}

  template <class T>
  [[noreturn]] static void ThrowAs(void* object) {
    throw static_cast<T*>(object);
  }

  std::type_index _concreteType;
  void* _object = nullptr;       // the most-derived object
  void* _installedAs = nullptr;  // the pointer as it was given, of the type _throwInstalledAs knows
  void (*_throwInstalledAs)(void*) = nullptr;
  IDisposable* _disposable = nullptr;
  Injectable* _injectable = nullptr;
};

}  // namespace Game
