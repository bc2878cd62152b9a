#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/flow/RoomConfig.h"
#include "game/places/entity/PlaceWithCashPileView.h"

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine

namespace Game {

class AreaController;
class ConstructionInsideView;
class CashPileView;
class HotelWallView;
class ItemReusableView;
class ItemView;

namespace Level::Unit::UnitState {
class UnitInRoomState;
}

// The scene side of a workout room: its machines (the first is the customer's), interior looks, price
// label, spots, walls, and what shows while a customer works out. Among its purchased-state walls, those
// that face a neighbouring area (HotelWallView) give way once that area is bought.
class RoomView : public PlaceWithCashPileView {
 public:
  const RoomConfig& Config() const { return _config; }
  const std::vector<ItemReusableView*>& Items() const { return _items; }
  ConstructionInsideView* InsideWalls() const { return _insideWalls; }
  engine::Node* CustomerPosition() const { return _customerPosition; }
  engine::ParticleEffect* UpgradeVFX() const { return _upgradeVFX; }
  const std::vector<HotelWallView*>& HidingWalls() const { return _hidingWalls; }

  // Belt colours of a running machine: in motion and at rest.
  glm::vec4 machineRunShader{0.35f, 0.35f, 0.4f, 1.0f};
  glm::vec4 machineRunMat{0.15f, 0.15f, 0.18f, 1.0f};

  // Set by the customer while it works out here, so an upgrade can refresh the machine under it.
  Level::Unit::UnitState::UnitInRoomState* _unitInRoomState = nullptr;
  engine::Node* _currentMachine = nullptr;

  bool IsOccupied() const { return _isOccupied; }
  void SetOccupation(bool value) { _isOccupied = value; }
  void SetDarkLight(bool value);
  void PlayUpgradeVFX();
  // Shows look visualIndex of the interior.
  void SetInsideVisual(int visualIndex);
  // The level parts of the first machine's look, and the customer at work moves on to the new machine.
  void UpdateMachineVersion(int visualIndex, int level);
  // Hides every wall toward an area numbered from 1 up to area.
  void HideConnectingWalls(int area);
  void HideWallsTowardBoughtAreas(const std::vector<AreaController*>& areas);

  void Awake() override;

  static void Register();

 private:
  RoomConfig _config;
  std::vector<ItemReusableView*> _items;
  ConstructionInsideView* _insideWalls = nullptr;
  engine::Node* _lightDark = nullptr;
  engine::Node* _customerPosition = nullptr;
  engine::ParticleEffect* _upgradeVFX = nullptr;
  std::vector<HotelWallView*> _hidingWalls;
  bool _isOccupied = false;
};

}  // namespace Game
