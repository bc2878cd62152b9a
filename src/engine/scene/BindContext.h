#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/PendingReference.h"

namespace engine {

// Where a value being read from content comes from (file, node, component, field path), so that every
// content error can say so, and where the reference fields read on the way are collected.
// Messages read: scenes/gym2.json: node "Root/Room1" component RoomView field "_config.Lvls[2]": <what>
class BindContext {
 public:
  // file as content names it: "scenes/gym2.json", "GameConfig.json".
  explicit BindContext(std::string file) : _file(std::move(file)) {}

  const std::string& file() const { return _file; }
  // The node being read; relative references start from it.
  Node* node() const { return _node; }
  void SetNode(Node* node) { _node = node; }
  void SetComponent(std::string_view type) { _component = type; }
  const std::string& field() const { return _field; }

  // Adds a step to the field path ("_config", then ".Lvls", "[2]") while it lives.
  class FieldScope {
   public:
    FieldScope(BindContext& context, std::string_view name);
    FieldScope(BindContext& context, size_t index);
    ~FieldScope() { _context._field.resize(_length); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

   private:
    BindContext& _context;
    size_t _length;
  };

  [[noreturn]] void Fail(std::string_view what) const;
  static std::string Describe(std::string_view file, const Node* node, std::string_view component,
                              std::string_view field);

  // Reference fields are only meaningful in node files; elsewhere reading one fails.
  void CollectReferencesInto(std::vector<PendingReference>* references) { _references = references; }
  // null clears the field; a path is looked up after the file is built.
  void ReadNodeReference(const nlohmann::json& value, Node*& slot);
  template <class T>
  void ReadComponentReference(const nlohmann::json& value, T*& slot) {
    slot = nullptr;
    PendingReference reference;
    reference.componentSlot = &slot;
    reference.wanted = typeid(T);
    reference.pickFirst = [](const Node& node) -> Component* { return node.GetComponent<T>(); };
    reference.assign = [](void* target, Component* component) {
      T* typed = dynamic_cast<T*>(component);
      *static_cast<T**>(target) = typed;
      return typed != nullptr;
    };
    AddReference(value, std::move(reference));
  }

 private:
  void AddReference(const nlohmann::json& value, PendingReference reference);

  std::string _file;
  Node* _node = nullptr;
  std::string _component;
  std::string _field;
  std::vector<PendingReference>* _references = nullptr;
};

}  // namespace engine
