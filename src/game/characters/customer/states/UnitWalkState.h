#pragma once

#include <glm/glm.hpp>

#include "game/characters/customer/states/UnitState.h"

namespace engine {
class Node;
}

namespace Game::Level::Unit::UnitState {

// Walking to a point on the navigation agent. The walk ends when the character stands on the point as
// the agent resolved it onto the floor, measured across the floor: a goal above or beside the walkable
// floor (a point with its own height, a point pushed off the mesh) still ends the walk, so nobody walks
// for ever while a room waits for them.
class UnitWalkState : public UnitState {
 public:
  static constexpr float kArriveDistance = 0.05f;
  static constexpr float kTurnDuration = 0.5f;

  // target: the node whose rotation the character takes on arrival, or null.
  UnitWalkState(const glm::vec3& endPosition, engine::Node* target);

  void Initialize() override;

  const glm::vec3& EndPosition() const { return _endPosition; }
  engine::Node* Target() const { return _posTransform; }
  // Whether a character at position has reached goal, as the agent resolved it.
  static bool HasArrived(const glm::vec3& position, const glm::vec3& goal);

 protected:
  // On arrival: turns to the target node, if any, and stands idle.
  virtual void OnReachDistance();
  // The goal as the agent walks to it.
  glm::vec3 Goal() const;

  glm::vec3 _endPosition;
  engine::Node* _posTransform;

 private:
  void OnWalkTick();
};

}  // namespace Game::Level::Unit::UnitState
