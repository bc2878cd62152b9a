/*
 * Bobs a node along a cosine wave computed from game time rather than summed per frame, so no
 * drift builds up. Awake records the resting position and scale, and Update writes offsets from
 * them.
 */
#include "game/ui/BobbingView.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldLimit.h"
#include "engine/scene/Node.h"

namespace Game {

void BobbingView::Awake() {
  _rest = node().localPosition();
  _restScale = node().localScale();
}

void BobbingView::Update() {
  // 0 at rest, 1 at the top, eased at both ends like a ball's bounce seen from afar.
  const float turn = engine::Time::time() / _period + _phase;
  // With a period of 0.8 and phase 0, time 0.4 gives turn 0.5, cosine -1 and lift 1, the top.
  const float lift = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * turn);
  node().SetLocalPosition(_rest + glm::vec3(0.0f, _height * lift, 0.0f));
  // With no pulse the scale is never written, leaving it free for other code.
  if (_pulse != 0.0f) node().SetLocalScale(_restScale * (1.0f + _pulse * lift));
}

void BobbingView::Register() {
  using engine::FieldLimit;
  engine::ComponentRegistry::Instance()
      .Register<BobbingView>("BobbingView")
      .Field("_height", &BobbingView::_height)
      .Field("_period", &BobbingView::_period, FieldLimit::Above(0, "a bob divides by it"))
      .Field("_phase", &BobbingView::_phase)
      .Field("_pulse", &BobbingView::_pulse);
}

}  // namespace Game
