/*
 * Keeps entries in a vector, for installation order, and a hash map from type to vector position,
 * for lookup. Store and Remove change both together, since Get trusts the stored positions.
 * Dispose leaves the registry empty, without even its own entry.
 */
#include "game/framework/Context.h"

#include "game/framework/Injector.h"
#include "game/framework/TypeName.h"

namespace Game {

namespace {
constexpr size_t kCapacityHint = 100;
}

Context::Context() {
  _objectsMap.reserve(kCapacityHint);
  _index.reserve(kCapacityHint);
  Install(this);
}

Context::Context(Context* parent) {
  if (parent == nullptr) throw std::invalid_argument("Context: a child context needs its parent");
  _objectsMap = parent->_objectsMap;
  _index = parent->_index;
  // Replaces the parent's own entry, keeping its place.
  Install(this);
}

const InstalledObject& Context::Get(std::type_index type) const {
  auto it = _index.find(type);
  if (it == _index.end()) throw ContextKeyError("Context has nothing installed as " + TypeName::Of(type));
  return _objectsMap[it->second].second;
}

std::vector<std::type_index> Context::Keys() const {
  std::vector<std::type_index> keys;
  keys.reserve(_objectsMap.size());
  for (const Entry& entry : _objectsMap) keys.push_back(entry.first);
  return keys;
}

void Context::ApplyInstall() {
  // The injector fills from the context it was built with, so a child that still holds its
  // parent's injector gets the parent's services.
  Injector* injector = Get<Injector>();
  // A copy: injecting must not be disturbed by an object that installs something while being filled.
  const std::vector<Entry> entries = _objectsMap;
  for (const Entry& entry : entries) injector->Inject(entry.second.InjectableObject());
}

void Context::Dispose() {
  // A copy, as a disposed object may uninstall entries. An object stored under two keys is
  // disposed twice, and a child also disposes the services copied from its parent.
  const std::vector<Entry> entries = _objectsMap;
  for (const Entry& entry : entries) {
    if (entry.second.Address() == static_cast<void*>(this)) continue;
    if (IDisposable* disposable = entry.second.Disposable()) disposable->Dispose();
  }
  _objectsMap.clear();
  _index.clear();
}

void Context::Store(std::type_index key, InstalledObject installed) {
  auto it = _index.find(key);
  if (it != _index.end()) {
    _objectsMap[it->second].second = installed;
    return;
  }
  // The size before the append is the new entry's position.
  _index.emplace(key, _objectsMap.size());
  _objectsMap.emplace_back(key, installed);
}

void Context::Remove(std::type_index key) {
  auto it = _index.find(key);
  if (it == _index.end()) return;
  const size_t position = it->second;
  _index.erase(it);
  _objectsMap.erase(_objectsMap.begin() + static_cast<std::ptrdiff_t>(position));
  // Erasing shifts later entries down: removing position 1 of 4 turns positions 2 and 3 into 1 and
  // 2.
  for (auto& [otherKey, otherPosition] : _index) {
    if (otherPosition > position) --otherPosition;
  }
}

void Context::ThrowTypeError(std::type_index wanted, std::type_index held) {
  throw ContextTypeError("Context entry for " + TypeName::Of(wanted) + " holds a " + TypeName::Of(held) +
                         ", which is not a " + TypeName::Of(wanted));
}

}  // namespace Game
