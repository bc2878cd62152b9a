#pragma once

#include <vector>

#include "game/framework/BehaviourComponent.h"

namespace Game {

class AreaController;
class ConstructionItemView;

// A wall between a place and a neighbouring area: it goes once that area is bought too.
class HotelWallView : public BehaviourComponent {
 public:
  int HideOnArea() const { return _hideOnArea; }
  ConstructionItemView* Walls() const { return _walls; }

  // Hides every wall of walls toward an area numbered from 1 up to area. A wall toward area 0 faces no
  // area: the place's own wall, which stands for good.
  static void HideTowardArea(const std::vector<HotelWallView*>& walls, int area);
  // Hides the walls toward every bought area, as a place that opens in a gym already played finds them.
  static void HideTowardBoughtAreas(const std::vector<HotelWallView*>& walls,
                                    const std::vector<AreaController*>& areas);

  static void Register();

 private:
  int _hideOnArea = 0;
  ConstructionItemView* _walls = nullptr;
};

}  // namespace Game
