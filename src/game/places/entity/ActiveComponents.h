#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Game {

// The components of type T on a node and its descendants, depth first (a parent before its children,
// siblings in order), skipping every node that is switched off together with its subtree. It goes by
// the nodes' own flags, so it gives the same answer while a scene is still waking up (views collect
// their parts when they awake, before their children are active in the hierarchy).
template <class T>
void CollectActiveComponents(const engine::Node& node, std::vector<T*>& found) {
  if (!node.activeSelf()) return;
  for (T* component : node.GetComponents<T>()) found.push_back(component);
  for (const auto& child : node.children()) CollectActiveComponents(*child, found);
}

template <class T>
std::vector<T*> ActiveComponents(const engine::Node* node) {
  std::vector<T*> found;
  if (node != nullptr) CollectActiveComponents(*node, found);
  return found;
}

}  // namespace Game
