#pragma once

#include <type_traits>

namespace Game {

// A listener: an object plus a thunk that calls one of its member functions. Two delegates are equal
// when they call the same member function on the same object, which is how listener lists recognise a
// listener added twice. Non-owning: the object must outlive its subscriptions.
//
// The object is held as the class that declares the member function, and the thunk depends only on that
// class and the function. So the pointer's spelling does not matter: a state that subscribes through
// `this` and unsubscribes through a base-class pointer (or the other way round, with multiple
// inheritance moving the address) still removes its own listener.
template <class... Args>
class Delegate {
  // The class that declares a member function: &Derived::Call has the type of &Base::Call when Base
  // declares Call.
  template <class Class, class Member>
  static Class* DeclaringClassOf(Member Class::*);

 public:
  // Delegate<int>::Of<&Hud::OnCash>(this)
  template <auto Method, class Object>
  static Delegate Of(Object* object) {
    static_assert(std::is_member_function_pointer_v<decltype(Method)>, "Of<&Class::Method>(object)");
    using Declaring = std::remove_pointer_t<decltype(DeclaringClassOf(Method))>;
    static_assert(std::is_base_of_v<Declaring, std::remove_cv_t<Object>>,
                  "the object must be of the class that declares the method");
    const Declaring* asDeclaring = object;
    return Delegate(const_cast<Declaring*>(asDeclaring), &CallMember<Declaring, Method>);
  }

  // A free function (or static member) as a listener; its object is null.
  template <void (*Function)(Args...)>
  static Delegate Of() {
    return Delegate(nullptr, &CallFunction<Function>);
  }

  void operator()(Args... args) const { _thunk(_object, static_cast<Args>(args)...); }

  // The object's address as the class that declares the called function; null for a free function.
  const void* Target() const { return _object; }

  bool operator==(const Delegate& other) const = default;

 private:
  using Thunk = void (*)(void*, Args...);

  Delegate(void* object, Thunk thunk) : _object(object), _thunk(thunk) {}

  template <class Object, auto Method>
  static void CallMember(void* object, Args... args) {
    (static_cast<Object*>(object)->*Method)(static_cast<Args>(args)...);
  }
  template <void (*Function)(Args...)>
  static void CallFunction(void*, Args... args) {
    Function(static_cast<Args>(args)...);
  }

  void* _object;
  Thunk _thunk;
};

}  // namespace Game
