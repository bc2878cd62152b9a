#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Game {

class ConstructionItemView;

// Sets of level-drawn constructions (walls, floors): collected from a holder, hidden together or shown
// together at one player level.
struct Constructions {
  // The holder and its active descendants, in scene order; none without a holder.
  static std::vector<ConstructionItemView*> CollectBelow(const engine::Node* holder);
  static void HideAll(const std::vector<ConstructionItemView*>& set);
  static void ShowLvl(const std::vector<ConstructionItemView*>& set, int lvl);
};

}  // namespace Game
