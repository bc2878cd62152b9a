#pragma once

#include <memory>
#include <vector>

#include "game/flow/EntityModuleView.h"
#include "game/flow/Module.h"
#include "game/flow/PlaceCelebrations.h"

namespace Game {

class AreaController;
class CleanerController;
class Context;
class ElevatorController;
class RoomController;
class ToiletController;
class EntityModel;
class GameManager;
class LevelView;
class PriceLabels;
class UtilityController;

// Builds a gym's places from their views and takes them down when the gym ends. Areas come first and
// are all built before any of them starts, so every area can find its neighbours; the elevator comes
// last. The game manager's registries point at the places; this module owns them, and the gym's price
// labels as a whole (PriceLabels).
class EntityModule : public Module<EntityModuleView> {
 public:
  explicit EntityModule(EntityModuleView* view);
  ~EntityModule() override;

  const InjectionTable& InjectionPoints() const override;

  void Initialize() override;
  void Dispose() override;

 private:
  void BuildAreas();
  void BuildElevator();
  void BuildRooms();
  void BuildToilets();
  // Adds a place's whole reward to its area's level threshold (a warning if the gym has no such area).
  void AddAreaReward(const EntityModel& place, int reward);
  void BuildUtilities();
  void BuildCleaners();

  Context* _context = nullptr;
  GameManager* _gameManager = nullptr;
  LevelView* _levelView = nullptr;
  std::vector<std::unique_ptr<AreaController>> _areas;
  std::unique_ptr<ElevatorController> _elevator;
  std::vector<std::unique_ptr<RoomController>> _rooms;
  std::vector<std::unique_ptr<ToiletController>> _toilets;
  std::vector<std::unique_ptr<UtilityController>> _utilities;
  std::vector<std::unique_ptr<CleanerController>> _cleaners;
  std::unique_ptr<PriceLabels> _priceLabels;
  std::unique_ptr<PlaceCelebrations> _celebrations;
};

}  // namespace Game
