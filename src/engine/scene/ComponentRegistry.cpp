/*
 * Holds the types content can use, keyed by C++ type, with a second index by name for components
 * alone. Records are not in that index, so two of them may share a name. The map owns each entry
 * through a pointer, so addresses in the name index and in builders stay valid as it grows.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

BoundType& ComponentRegistry::Entry(std::string name, std::type_index type, bool component) {
  if (auto found = _types.find(type); found != _types.end()) {
    BoundType& existing = *found->second;
    // A repeat must keep both name and kind, or the name index would no longer match the entry.
    if (existing.name != name || existing.isComponent() != component)
      throw std::logic_error("type " + existing.name + " is registered again as " + name);
    // Emptied so that the builder can add the same fields again without tripping its duplicate
    // check. Copies a derived type took through Base are not touched.
    existing.fields.clear();
    existing.check = nullptr;
    return existing;
  }
  // Checked before anything is inserted, so a clash leaves both maps as they were.
  if (component && _componentsByName.count(name))
    throw std::logic_error("two component types are registered as " + name);
  auto owned = std::make_unique<BoundType>(name, type);
  BoundType& entry = *owned;
  _types.emplace(type, std::move(owned));
  if (component) _componentsByName.emplace(std::move(name), &entry);
  return entry;
}

const BoundType* ComponentRegistry::FindComponent(std::string_view name) const {
  const auto found = _componentsByName.find(name);
  return found == _componentsByName.end() ? nullptr : found->second;
}

const BoundType* ComponentRegistry::FindRecord(std::type_index type) const {
  const BoundType* found = Find(type);
  return found && !found->isComponent() ? found : nullptr;
}

const BoundType* ComponentRegistry::Find(std::type_index type) const {
  const auto found = _types.find(type);
  return found == _types.end() ? nullptr : found->second.get();
}

const EnumType* ComponentRegistry::FindEnum(std::type_index type) const {
  const auto found = _enums.find(type);
  return found == _enums.end() ? nullptr : &found->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
  const BoundType* found = Find(type);
  return found ? found->name : type.name();
}

}  // namespace engine
