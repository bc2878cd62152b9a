/*
 * Sets a node's scale along a sine whose height shrinks to zero as eased reaches 1.
 */
#include "engine/tween/PunchTrack.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

PunchTrack::PunchTrack(Node& node, const glm::vec3& punch, int vibrato, float elasticity)
    : _node(node), _punch(punch), _vibrato(vibrato), _elasticity(elasticity) {}

void PunchTrack::Begin() {
  _start = _node.localScale();
}

void PunchTrack::Apply(float eased) {
  // With vibrato 2, eased 0.125 gives sin(pi/2) = 1, so the scale is start + punch * 0.875.
  float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(_vibrato) * eased);
  if (swing < 0.0f) swing *= _elasticity;
  _node.SetLocalScale(_start + _punch * (swing * (1.0f - eased)));
}

void PunchTrack::Finish() {
  _node.SetLocalScale(_start);
}

}  // namespace engine
