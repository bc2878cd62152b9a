#pragma once

#include "game/kinds/SkinType.h"

namespace engine {
class Node;
}

namespace Game::Level::Unit {

// One entry of a character's skin table: the body model worn for a skin type. In content:
// {"skinType": "Fat", "skin": "./Skins/Male_Fat"}.
struct SkinEntry {
  SkinType skinType = SkinType::Skinny;
  engine::Node* skin = nullptr;

  // Makes the record known to content. Idempotent.
  static void Register();
};

}  // namespace Game::Level::Unit
