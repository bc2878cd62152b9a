#pragma once

#include "game/places/cleaners/states/CleanerWalkState.h"

namespace Game::Level::Cleaner::CleanerState {

// Back to the home point; a machine of its area used on the way sends it there at once.
class CleanerWalkHomeState : public CleanerWalkState {
 public:
  explicit CleanerWalkHomeState(const glm::vec3& position) : CleanerWalkState(position) {}

  void Initialize() override;

 protected:
  void OnReachDistance() override;
};

}  // namespace Game::Level::Cleaner::CleanerState
