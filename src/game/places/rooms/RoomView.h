#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/flow/EntityType.h"
#include "game/flow/RoomConfig.h"
#include "game/framework/BehaviourComponent.h"

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine

namespace Game {

class ConstructionInsideView;
class CashPileView;
class EntityHudView;
class ItemReusableView;
class ItemView;

namespace Level::Unit::UnitState {
class UnitInRoomState;
}

// The scene side of a workout room: its machines (the first is the customer's), interior looks, price
// label, spots, and what shows while a customer works out.
class RoomView : public BehaviourComponent {
 public:
  EntityType Type() const { return _type; }
  const RoomConfig& Config() const { return _config; }
  const std::vector<ItemReusableView*>& Items() const { return _items; }
  ConstructionInsideView* InsideWalls() const { return _insideWalls; }
  engine::Node* CustomerPosition() const { return _customerPosition; }
  engine::ParticleEffect* UpgradeVFX() const { return _upgradeVFX; }
  ItemView* ItemCashPileView() const { return _itemCashPileView; }
  Game::CashPileView* CashPileView() const { return _cashPileView; }
  ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }
  EntityHudView* Hud() const { return _hud; }
  engine::Node* MeshesHolder() const { return _meshesHolder; }
  int CameraAngleSign() const { return _cameraAngleSign; }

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

  void Awake() override;

  static void Register();

 private:
  EntityType _type = EntityType::Equipment;
  RoomConfig _config;
  std::vector<ItemReusableView*> _items;
  ConstructionInsideView* _insideWalls = nullptr;
  engine::Node* _lightDark = nullptr;
  engine::Node* _customerPosition = nullptr;
  engine::ParticleEffect* _upgradeVFX = nullptr;
  ItemView* _itemCashPileView = nullptr;
  Game::CashPileView* _cashPileView = nullptr;
  ItemView* _itemBuyUpdateView = nullptr;
  EntityHudView* _hud = nullptr;
  engine::Node* _meshesHolder = nullptr;
  int _cameraAngleSign = 0;
  bool _isOccupied = false;
};

}  // namespace Game
