#pragma once

#include <string>
#include <typeindex>

namespace engine {

class Component;
class Node;
struct BoundType;

// A reference field read from content whose target is looked up once the whole file is built.
// Exactly one of nodeSlot / componentSlot is set.
struct PendingReference {
  std::string path;  // as written: "@Root/Room1#RoomView", "./Machine", "../Sibling"
  // Where it was written, for the messages of a dangling reference.
  Node* holder = nullptr;
  std::string component;
  std::string field;

  Node** nodeSlot = nullptr;
  void* componentSlot = nullptr;  // a T* of the field's component type
  std::type_index wanted = typeid(void);
  // The type after '#', if any.
  const BoundType* named = nullptr;
  // Typed helpers of the field's component type T.
  Component* (*pickFirst)(const Node&) = nullptr;    // the node's first T
  bool (*assign)(void* slot, Component*) = nullptr;  // false when the component is no T
};

}  // namespace engine
