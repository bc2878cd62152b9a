/*
 * Collects constructions below a holder and applies one call to each; an empty set does nothing.
 */
#include "game/places/entity/Constructions.h"

#include "game/places/entity/ActiveComponents.h"
#include "game/places/items/ConstructionItemView.h"

namespace Game {

// The set is fixed when collected: parts switched off at that moment stay out of it even if
// switched on later.
std::vector<ConstructionItemView*> Constructions::CollectBelow(const engine::Node* holder) {
  return ActiveComponents<ConstructionItemView>(holder);
}

void Constructions::HideAll(const std::vector<ConstructionItemView*>& set) {
  for (ConstructionItemView* construction : set) construction->HideAllMeshes();
}

void Constructions::ShowLvl(const std::vector<ConstructionItemView*>& set, int lvl) {
  for (ConstructionItemView* construction : set) construction->MeshesVisibilityLvl(lvl);
}

}  // namespace Game
