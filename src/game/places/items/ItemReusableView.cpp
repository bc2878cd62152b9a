/*
 * Switches a machine between its clean and used looks and swings its door. Both looks are turned
 * together, so the one shown next already has the door at the right angle. Delayed closes are kept
 * as tween handles, so that they can be cancelled when the view releases its resources.
 */
#include "game/places/items/ItemReusableView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"

namespace Game {

void ItemReusableView::SetVisual(bool isAvailable, int visualIndex) {
  ConstructionItemView* shown = isAvailable ? _available : _used;
  ConstructionItemView* hidden = isAvailable ? _used : _available;
  if (shown != nullptr) shown->MeshesVisibilityIndex(visualIndex);
  if (hidden != nullptr) hidden->HideAllMeshes();
}

void ItemReusableView::OpenDoor() {
  SetDoorAngle(_opneAngle);
}

void ItemReusableView::CloseDoor() {
  SetDoorAngle(0.0f);
}

void ItemReusableView::CloseDoorWithDelay() {
  // Handles of closes that are no longer active are dropped here, so the list does not grow with
  // every use. Those still waiting stay: requests at 0 s and 1 s close the door at 2 s and again
  // at 3 s.
  std::erase_if(_pendingCloses, [](const engine::Tween& call) { return !call.IsActive(); });
  _pendingCloses.push_back(engine::Engine::Current().Service<engine::TweenManager>().DelayedCall(
      _closeDoorDelay, [this] { CloseDoor(); }));
}

void ItemReusableView::OnReleaseResources() {
  // A close still waiting must not reach a view that is gone.
  for (const engine::Tween& call : _pendingCloses) call.Kill();
  _pendingCloses.clear();
  ItemFillBarView::OnReleaseResources();
}

void ItemReusableView::SetDoorAngle(float degrees) {
  for (ConstructionItemView* look : {_available, _used})
    if (look != nullptr) look->node().SetLocalEulerAngles(glm::vec3(0.0f, degrees, 0.0f));
}

void ItemReusableView::Register() {
  RegisterMachineType();
  engine::ComponentRegistry::Instance()
      .Register<ItemReusableView>("ItemReusableView")
      .Base<ItemFillBarView>()
      .Field("_machineType", &ItemReusableView::_machineType)
      .Field("userTransform", &ItemReusableView::userTransform)
      .Field("_available", &ItemReusableView::_available)
      .Field("_used", &ItemReusableView::_used);
}

}  // namespace Game
