#pragma once

#include <vector>

#include "game/framework/BehaviourComponent.h"

namespace Game {

class AreaView;
class CleanerView;
class ElevatorView;
class RoomView;
class ToiletView;
class UtilityView;

// The place views of a gym scene, found on the level view's node and its active descendants when the
// view awakes, in scene order (depth first, a parent before its children). The entity module turns
// them into places. Rooms, cleaners, post-workout rooms and utility stations join these lists with
// their places.
class EntityModuleView : public BehaviourComponent {
 public:
  const std::vector<AreaView*>& AreaViews() const { return _areaViews; }
  const std::vector<ElevatorView*>& ElevatorViews() const { return _elevatorViews; }
  const std::vector<RoomView*>& RoomViews() const { return _roomViews; }
  const std::vector<ToiletView*>& ToiletViews() const { return _toiletViews; }
  const std::vector<UtilityView*>& UtilityViews() const { return _utilityViews; }
  const std::vector<CleanerView*>& CleanerViews() const { return _cleanerViews; }

  void Awake() override;

  static void Register();

 private:
  std::vector<AreaView*> _areaViews;
  std::vector<ElevatorView*> _elevatorViews;
  std::vector<RoomView*> _roomViews;
  std::vector<ToiletView*> _toiletViews;
  std::vector<UtilityView*> _utilityViews;
  std::vector<CleanerView*> _cleanerViews;
};

}  // namespace Game
