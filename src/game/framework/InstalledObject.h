#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "game/framework/IDisposable.h"
#include "game/framework/Injectable.h"

namespace Game {

// A non-owning reference to one object held by a Context, with what the context needs to know about it:
// its concrete class, the pointer it can be handed out as, and whether it can be disposed or injected.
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

  // The object as installed through a T*: it can be handed out as its concrete class or as T.
  template <class T>
  static InstalledObject Of(T* object) {
    static_assert(!std::is_const_v<T>, "install mutable objects only");
    InstalledObject installed(ConcreteTypeOf(object), typeid(T), object);
    if constexpr (std::is_polymorphic_v<T>) {
      installed._object = dynamic_cast<void*>(object);
      installed._disposable = dynamic_cast<IDisposable*>(object);
    } else {
      installed._object = object;
    }
    installed._injectable = Injectable::Of(object);
    return installed;
  }

  // The object meant to be handed out as a Key: converted now, while both classes are known. An object
  // that is not a Key is kept, and asking for it as a Key is a ContextTypeError.
  template <class Key, class T>
  static InstalledObject AsKey(T* object) {
    InstalledObject installed = Of(object);
    installed._handedOutType = typeid(Key);
    if constexpr (std::is_convertible_v<T*, Key*>) {
      installed._handedOut = static_cast<Key*>(object);
    } else if constexpr (std::is_polymorphic_v<T> && std::is_polymorphic_v<Key>) {
      installed._handedOut = dynamic_cast<Key*>(object);
    } else {
      installed._handedOut = nullptr;
    }
    return installed;
  }

  std::type_index ConcreteType() const { return _concreteType; }
  // The object's own address (the whole object, whatever pointer it was installed through).
  void* Address() const { return _object; }
  IDisposable* Disposable() const { return _disposable; }
  Injectable* InjectableObject() const { return _injectable; }

  // The object as a T, or null when it cannot be handed out as one.
  template <class T>
  T* As() const {
    const std::type_index wanted(typeid(T));
    if (wanted == _concreteType) return static_cast<T*>(_object);
    if (wanted == _handedOutType) return static_cast<T*>(_handedOut);
    return nullptr;
  }

 private:
  InstalledObject(std::type_index concreteType, std::type_index handedOutType, void* handedOut)
      : _concreteType(concreteType), _handedOutType(handedOutType), _handedOut(handedOut) {}

  std::type_index _concreteType;
  std::type_index _handedOutType;  // the class _handedOut points at (the install pointer's or a chosen key)
  void* _handedOut;
  void* _object = nullptr;  // the most-derived object
  IDisposable* _disposable = nullptr;
  Injectable* _injectable = nullptr;
};

}  // namespace Game
