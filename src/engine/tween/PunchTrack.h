#pragma once

#include <glm/glm.hpp>

#include "engine/tween/TweenTrack.h"

namespace engine {

class Node;

// Swings a node's local scale toward start + punch and back, `vibrato` times over the tween, dying away to
// the start scale. elasticity scales the swings to the other side of the start (0: never below it, 1: as far
// as toward the punch).
class PunchTrack final : public TweenTrack {
 public:
  PunchTrack(Node& node, const glm::vec3& punch, int vibrato, float elasticity);

  void Begin() override;
  void Apply(float eased) override;
  void Finish() override;

 private:
  Node& _node;
  glm::vec3 _punch;
  int _vibrato;
  float _elasticity;
  glm::vec3 _start{1.0f};
};

}  // namespace engine
