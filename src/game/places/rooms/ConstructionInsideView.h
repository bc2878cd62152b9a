#pragma once

#include <string>
#include <vector>

#include "game/places/items/ConstructionItemView.h"

namespace Game {

// A room's interior: one look per machine look, each with the icon the room-upgrade screen offers.
class ConstructionInsideView : public ConstructionItemView {
 public:
  // Sprite names, one per look.
  const std::vector<std::string>& Icons() const { return _icons; }

  static void Register();

 private:
  std::vector<std::string> _icons;
};

}  // namespace Game
