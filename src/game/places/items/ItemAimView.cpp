/*
 * Answers where to aim and stand at a cabin, and switches its towel and particle effect according
 * to the room type. Calls for extras the cabin's type lacks do nothing, so callers need not check
 * the type first.
 */
#include "game/places/items/ItemAimView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

// Needs _aimTransform to be bound, as there is no fallback position.
glm::vec3 ItemAimView::AimPosition() const {
  return _aimTransform->position();
}

glm::vec3 ItemAimView::CustomerPosition() const {
  return _customerPosition->position();
}

void ItemAimView::ShowTowel() {
  if (_postWorkoutRoomType == Game::PostWorkoutRoomType::Shower && _towel != nullptr) _towel->SetActive(true);
}

void ItemAimView::HideTowel() {
  if (_postWorkoutRoomType == Game::PostWorkoutRoomType::Shower && _towel != nullptr)
    _towel->SetActive(false);
}

void ItemAimView::RoomInitialize() {
  if (HasUsedEffect()) _usedVFX->Play();
}

void ItemAimView::RoomExit() {
  if (HasUsedEffect()) _usedVFX->Stop();
}

// Shared by RoomInitialize and RoomExit, so the effect is stopped under the same condition that
// started it.
bool ItemAimView::HasUsedEffect() const {
  return _usedVFX != nullptr && (_postWorkoutRoomType == Game::PostWorkoutRoomType::Shower ||
                                 _postWorkoutRoomType == Game::PostWorkoutRoomType::Dress);
}

void ItemAimView::Register() {
  // Registered ahead of the fields, one of which is of this enum type.
  RegisterPostWorkoutRoomType();
  engine::ComponentRegistry::Instance()
      .Register<ItemAimView>("ItemAimView")
      .Base<ItemReusableView>()
      .Field("_aimTransform", &ItemAimView::_aimTransform)
      .Field("_customerPosition", &ItemAimView::_customerPosition)
      .Field("_postWorkoutRoomType", &ItemAimView::_postWorkoutRoomType)
      .Field("_usedVFX", &ItemAimView::_usedVFX)
      .Field("_towel", &ItemAimView::_towel);
}

}  // namespace Game
