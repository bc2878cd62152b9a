#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class BindContext;
class Component;

// A class whose fields content can set: a component type (made by name from scene files) or a plain record
// (nested in components or bound on its own, like the game's configuration).
struct BoundType {
  struct Field {
    std::string name;
    // Reads the JSON value into the field of object (which points to the registered class).
    std::function<void(void* object, const nlohmann::json&, BindContext&)> bind;
  };

  explicit BoundType(std::string typeName, std::type_index typeIndex)
      : name(std::move(typeName)), type(typeIndex) {}

  const Field* FindField(std::string_view fieldName) const {
    for (const Field& field : fields)
      if (field.name == fieldName) return &field;
    return nullptr;
  }
  bool isComponent() const { return create != nullptr; }

  std::string name;
  std::type_index type;
  std::vector<Field> fields;
  // Records only, optional: a rule on the whole record, run once the fields listed in content are bound.
  std::function<void(const void* object, const BindContext& context)> check;
  // Components only.
  std::unique_ptr<Component> (*create)() = nullptr;
  void* (*fromComponent)(Component*) = nullptr;    // the registered class's pointer to the component
  bool (*isInstance)(const Component*) = nullptr;  // is it this type (or derived from it)
};

}  // namespace engine
