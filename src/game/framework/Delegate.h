#pragma once

#include <type_traits>

namespace Game {

// A listener: an object plus a thunk that calls one of its member functions. Two delegates are equal
// when they call the same member function on the same object, which is how listener lists recognise a
// listener added twice. Non-owning: the object must outlive its subscriptions.
template <class... Args>
class Delegate {
 public:
  // Delegate<int>::Of<&Hud::OnCash>(this)
  template <auto Method, class Object>
  static Delegate Of(Object* object) {
    static_assert(std::is_member_function_pointer_v<decltype(Method)>, "Of<&Class::Method>(object)");
    return Delegate(const_cast<void*>(static_cast<const void*>(object)), &CallMember<Object, Method>);
  }

  // A free function (or static member) as a listener; its object is null.
  template <void (*Function)(Args...)>
  static Delegate Of() {
    return Delegate(nullptr, &CallFunction<Function>);
  }

  void operator()(Args... args) const { _thunk(_object, static_cast<Args>(args)...); }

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
