#pragma once

#include <glm/glm.hpp>

#include "game/framework/BehaviourComponent.h"

namespace Game {

// Moves its node up and down over where it was put, by game time, and can breathe its scale with the
// same beat: the guide's arrow bounces, a dirty machine's stink rises. Looks only.
class BobbingView : public BehaviourComponent {
 public:
  void Awake() override;
  void Update() override;

  static void Register();

 private:
  // Highest lift over the resting place, in units.
  float _height = 0.25f;
  // Seconds for one bob.
  float _period = 0.8f;
  // Where in its bob the node starts, as a share of the period, so neighbours move out of step.
  float _phase = 0.0f;
  // How much the scale grows at the top of the bob (0: none).
  float _pulse = 0.0f;

  glm::vec3 _rest{0.0f};
  glm::vec3 _restScale{1.0f};
};

}  // namespace Game
