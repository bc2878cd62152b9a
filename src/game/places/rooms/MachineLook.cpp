/*
 * Turns any look number into one the construction has, for callers that want the number or the
 * mesh itself.
 */
#include "game/places/rooms/MachineLook.h"

#include <string>

#include "engine/scene/Node.h"
#include "game/flow/Log.h"
#include "game/places/items/ConstructionItemView.h"

namespace Game {

int MachineLook::Index(const ConstructionItemView* look, int visualIndex) {
  if (look == nullptr) return 0;
  const int count = static_cast<int>(look->Meshes().size());
  // With 3 meshes, 2 stays 2, while 3 or -1 logs a warning and becomes 0.
  if (visualIndex >= 0 && visualIndex < count) return visualIndex;
  Log::Warning("Warning. " + look->node().Path() + " has no look " + std::to_string(visualIndex) +
               " of its " + std::to_string(count) + "; showing look 0");
  return 0;
}

engine::Node* MachineLook::Mesh(const ConstructionItemView* look, int visualIndex) {
  // Index answers 0 even for an empty list, so emptiness has to be ruled out before indexing.
  if (look == nullptr || look->Meshes().empty()) return nullptr;
  return look->Meshes()[static_cast<size_t>(Index(look, visualIndex))];
}

}  // namespace Game
