#pragma once

#include "game/framework/BehaviourComponent.h"

namespace Game {

class ConstructionItemView;

// A wall between a place and a neighbouring area: it goes once that area is bought too.
class HotelWallView : public BehaviourComponent {
 public:
  int HideOnArea() const { return _hideOnArea; }
  ConstructionItemView* Walls() const { return _walls; }

  static void Register();

 private:
  int _hideOnArea = 0;
  ConstructionItemView* _walls = nullptr;
};

}  // namespace Game
