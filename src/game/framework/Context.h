#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/ContextKeyError.h"
#include "game/framework/ContextTypeError.h"
#include "game/framework/IDisposable.h"
#include "game/framework/InstalledObject.h"

namespace Game {

// The type-keyed registry of services. Keys are exact classes: an object installed as a RoomController
// is not found as its base class. Non-owning; enumeration follows installation order (a replaced entry
// keeps its place). A context is always installed in itself under Context.
class Context : public IDisposable {
 public:
  // A root context.
  Context();
  // A child: a snapshot of the parent's entries now; later changes on either side stay on that side.
  explicit Context(Context* parent);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Stores each object under its own concrete class, replacing what was there.
  template <class... T>
  void Install(T*... objects) {
    (InstallOne(objects), ...);
  }

  // Stores the object under Key. An object that is not a Key is stored too; Get<Key> then fails.
  template <class Key, class T>
  void InstallByType(T* object) {
    Store(std::type_index(typeid(Key)), InstalledObject::AsKey<Key>(NotNull(object, "InstallByType")));
  }

  // Removes the entry under each object's concrete class, whichever object is stored there.
  template <class... T>
  void Uninstall(T*... objects) {
    (Remove(InstalledObject::ConcreteTypeOf(NotNull(objects, "Uninstall"))), ...);
  }

  const InstalledObject& Get(std::type_index type) const;
  template <class T>
  T* Get() const {
    const InstalledObject& installed = Get(std::type_index(typeid(T)));
    T* object = installed.As<T>();
    if (object == nullptr) ThrowTypeError(typeid(T), installed.ConcreteType());
    return object;
  }

  bool Contains(std::type_index type) const { return _index.contains(type); }
  template <class T>
  bool Contains() const {
    return Contains(std::type_index(typeid(T)));
  }
  // Keys in enumeration order.
  std::vector<std::type_index> Keys() const;
  size_t Count() const { return _objectsMap.size(); }

  // Injects every installed object, this context and its injector included, with the Injector
  // installed here.
  void ApplyInstall();
  // Asks every installed disposable object except this context to dispose itself, then empties the map.
  void Dispose() override;

 private:
  using Entry = std::pair<std::type_index, InstalledObject>;

  template <class T>
  static T* NotNull(T* object, const char* operation) {
    if (object == nullptr)
      throw std::invalid_argument(std::string("Context::") + operation + ": null object");
    return object;
  }
  template <class T>
  void InstallOne(T* object) {
    NotNull(object, "Install");
    Store(InstalledObject::ConcreteTypeOf(object), InstalledObject::Of(object));
  }
  void Store(std::type_index key, InstalledObject installed);
  void Remove(std::type_index key);
  [[noreturn]] static void ThrowTypeError(std::type_index wanted, std::type_index held);

  std::vector<Entry> _objectsMap;
  std::unordered_map<std::type_index, size_t> _index;  // key -> position in _objectsMap
};

}  // namespace Game
