/*
 * Moves the two door leaves between closed and open. Awake records where the scene placed them,
 * and PlaceLeaves later combines those heights and depths with a new sideways position. It
 * therefore has to run before the doors are first moved.
 */
#include "game/places/elevator/ElevatorView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemView.h"

namespace Game {

void ElevatorView::Awake() {
  PlaceWithWallsView::Awake();
  if (_leftDoor != nullptr) _leftDoorClosePosition = _leftDoor->localPosition();
  if (_rightDoor != nullptr) _rightDoorClosePosition = _rightDoor->localPosition();
}

// Closed means local x 0 for both leaves.
void ElevatorView::CloseDoor() {
  PlaceLeaves(0.0f, 0.0f);
}

// The left leaf goes to x -0.85 and the right one to 0.85.
void ElevatorView::OpenDoor() {
  PlaceLeaves(-_doorOpenXposition, _doorOpenXposition);
}

// Judged by the right leaf alone, so without one the answer is false even when the left leaf has
// moved.
bool ElevatorView::IsDoorOpen() const {
  return _rightDoor != nullptr && _rightDoor->localPosition().x > 0.0f;
}

// The given x replaces the leaf's own rather than adding to it, so repeated calls do not push the
// doors further. A missing leaf is skipped.
void ElevatorView::PlaceLeaves(float leftX, float rightX) {
  if (_leftDoor != nullptr)
    _leftDoor->SetLocalPosition({leftX, _leftDoorClosePosition.y, _leftDoorClosePosition.z});
  if (_rightDoor != nullptr)
    _rightDoor->SetLocalPosition({rightX, _rightDoorClosePosition.y, _rightDoorClosePosition.z});
}

void ElevatorView::Register() {
  auto type = engine::ComponentRegistry::Instance().Register<ElevatorView>("ElevatorView");
  PlaceWithWallsView::BindFields(type);
  type.Field("_config", &ElevatorView::_config)
      .Field("_showHudItemView", &ElevatorView::_showHudItemView)
      .Field("_leftDoor", &ElevatorView::_leftDoor)
      .Field("_rightDoor", &ElevatorView::_rightDoor);
}

}  // namespace Game
