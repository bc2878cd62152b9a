/*
 * Changes what a workout room shows: its light, walls, interior, upgrade effect and machine parts.
 * Awake gathers the walls that can give way, and both wall-hiding methods work on that list. An
 * upgrade reaches the machine through UpdateMachineVersion, which also restarts the workout of a
 * customer who is using it.
 */
#include "game/places/rooms/RoomView.h"

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/characters/customer/states/UnitInRoomState.h"
#include "game/economy/cash/CashPileView.h"
#include "game/places/entity/ActiveComponents.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/HotelWallView.h"
#include "game/places/entity/PlaceIcons.h"
#include "game/places/items/ConstructionItemView.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/items/ItemUpgradeView.h"
#include "game/places/items/ItemView.h"
#include "game/places/rooms/ConstructionInsideView.h"
#include "game/places/rooms/MachineLook.h"

namespace Game {

void RoomView::Awake() {
  PlaceWithWallsView::Awake();
  // Until this runs the list is empty, so the wall-hiding methods have nothing to act on.
  _hidingWalls = ActiveComponents<HotelWallView>(WallsPurchasedStateHolder());
  SetDarkLight(false);
  // The label's icon follows the first machine, so a room without machines keeps the icon it has.
  if (HudView() != nullptr && !_items.empty())
    HudView()->SetIcon(PlaceIcons::ForMachine(_items.front()->MachineType()));
}

void RoomView::HideConnectingWalls(int area) {
  HotelWallView::HideTowardArea(_hidingWalls, area);
}

void RoomView::HideWallsTowardBoughtAreas(const std::vector<AreaController*>& areas) {
  HotelWallView::HideTowardBoughtAreas(_hidingWalls, areas);
}

void RoomView::SetDarkLight(bool value) {
  if (_lightDark != nullptr) _lightDark->SetActive(value);
}

void RoomView::PlayUpgradeVFX() {
  if (_upgradeVFX != nullptr) _upgradeVFX->Play();
}

void RoomView::SetInsideVisual(int visualIndex) {
  if (_insideWalls != nullptr) _insideWalls->MeshesVisibilityIndex(visualIndex);
}

void RoomView::UpdateMachineVersion(int visualIndex, int level) {
  if (_items.empty()) return;
  const ItemReusableView& machine = *_items.front();
  // Both looks get the level, so the parts match whether the machine shows as available or used. A
  // look without meshes, or a mesh without upgrade parts, is skipped.
  for (ConstructionItemView* look : {machine.Available(), machine.Used()}) {
    engine::Node* mesh = MachineLook::Mesh(look, visualIndex);
    if (mesh == nullptr) continue;
    if (auto* upgrade = mesh->GetComponent<ItemUpgradeView>()) upgrade->Upgrade(level);
  }
  // Occupation and the customer's state are set separately, so both are checked. The machine's
  // components are assigned first, so that the animation and workout calls after it work with the
  // new ones.
  if (_isOccupied && _unitInRoomState != nullptr) {
    _unitInRoomState->AssignMachineComponents();
    _unitInRoomState->PlayAnim(false);
    _unitInRoomState->StartUnitWorkout(true);
  }
}

void RoomView::Register() {
  ConstructionInsideView::Register();
  auto type = engine::ComponentRegistry::Instance().Register<RoomView>("RoomView");
  // The fields shared with other places are bound by the base class on the same registration,
  // before the room's own.
  PlaceWithCashPileView::BindFields(type);
  type.Field("_config", &RoomView::_config)
      .Field("_items", &RoomView::_items)
      .Field("_insideWalls", &RoomView::_insideWalls)
      .Field("_lightDark", &RoomView::_lightDark)
      .Field("_customerPosition", &RoomView::_customerPosition)
      .Field("_upgradeVFX", &RoomView::_upgradeVFX)
      .Field("machineRunShader", &RoomView::machineRunShader)
      .Field("machineRunMat", &RoomView::machineRunMat);
}

}  // namespace Game
