#pragma once

namespace engine {
class Node;
}

namespace Game {

class ConstructionItemView;

// Reading a machine's looks within bounds: a look number the machine lacks falls back to look 0 with a
// warning, so a stored look from a richer room never leaves a machine without a model.
class MachineLook {
 public:
  // Mesh visualIndex of the look, look 0 when it has no such mesh, null when it has none at all.
  static engine::Node* Mesh(const ConstructionItemView* look, int visualIndex);
  // The look number that exists on the construction (visualIndex or 0).
  static int Index(const ConstructionItemView* look, int visualIndex);
};

}  // namespace Game
