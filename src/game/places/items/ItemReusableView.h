#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/kinds/MachineType.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemFillBarView.h"

namespace Game {

// A machine or cabin with a clean and a used look, one of whose looks is shown, and a door made of the
// two looks' nodes.
class ItemReusableView : public ItemFillBarView {
 public:
  static constexpr float _closeDoorDelay = 2.0f;
  static constexpr float _opneAngle = 110.0f;

  Game::MachineType MachineType() const { return _machineType; }
  ConstructionItemView* Available() const { return _available; }
  ConstructionItemView* Used() const { return _used; }

  // Where the user of the machine is placed.
  engine::Node* userTransform = nullptr;

  // Shows look visualIndex of the clean or of the used construction, and hides the other one.
  void SetVisual(bool isAvailable, int visualIndex);
  void OpenDoor();
  void CloseDoor();
  // Closes the door after 2 seconds of game time; every call waits on its own.
  void CloseDoorWithDelay();

  static void Register();

 protected:
  void OnReleaseResources() override;

 private:
  void SetDoorAngle(float degrees);

  Game::MachineType _machineType = Game::MachineType::None;
  ConstructionItemView* _available = nullptr;
  ConstructionItemView* _used = nullptr;
  std::vector<engine::Tween> _pendingCloses;
};

}  // namespace Game
