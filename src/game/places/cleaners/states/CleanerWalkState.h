#pragma once

#include <glm/glm.hpp>

#include "game/places/cleaners/states/CleanerUpdateState.h"

namespace Game::Level::Cleaner::CleanerState {

// Walking the navmesh to a point at the speed of the cleaner's level as it sets off.
class CleanerWalkState : public CleanerUpdateState {
 public:
  static constexpr float kArriveDistance = 0.05f;
  // Ground the walk clip covers in a second at animator speed 1; the clip runs at speed / this so the
  // feet keep pace with the walk.
  static constexpr float kWalkClipGroundSpeed = 2.5f;

  void Initialize() override;
  void Dispose() override;

 protected:
  explicit CleanerWalkState(const glm::vec3& endPosition) : _endPosition(endPosition) {}

  // Called on the tick the cleaner arrives.
  virtual void OnReachDistance() = 0;

  glm::vec3 _endPosition;

 private:
  // The end point as the navmesh has it: a point inside a machine is reached at the nearest point the
  // floor has, as close as a character can get.
  glm::vec3 Goal() const;
  void OnWalkTick();
};

}  // namespace Game::Level::Cleaner::CleanerState
