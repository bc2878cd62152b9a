#pragma once

#include <glm/glm.hpp>

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "game/kinds/PostWorkoutRoomType.h"
#include "game/places/items/ItemReusableView.h"

namespace Game {

// A cabin of a post-workout room: where towels are aimed, where the customer stands, and the cabin's
// extras (a towel on the shower rail, the steam of showers and changing rooms).
class ItemAimView : public ItemReusableView {
 public:
  Game::PostWorkoutRoomType PostWorkoutRoomType() const { return _postWorkoutRoomType; }
  glm::vec3 AimPosition() const;
  glm::vec3 CustomerPosition() const;

  // Only showers have a towel to show.
  void ShowTowel();
  void HideTowel();
  // A customer comes in or goes out: showers and changing rooms start or stop their effect.
  void RoomInitialize();
  void RoomExit();

  static void Register();

 private:
  bool HasUsedEffect() const;

  engine::Node* _aimTransform = nullptr;
  engine::Node* _customerPosition = nullptr;
  Game::PostWorkoutRoomType _postWorkoutRoomType = Game::PostWorkoutRoomType::None;
  engine::ParticleEffect* _usedVFX = nullptr;
  engine::Node* _towel = nullptr;
};

}  // namespace Game
