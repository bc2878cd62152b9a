#pragma once

#include <glm/glm.hpp>

namespace Game::Level::Cash::States {

// The arc every note flies: straight from start to target over 0.3 seconds, lifted by a parabola that is
// 2 units high halfway.
struct CashFlight {
  static constexpr float _flyTime = 0.3f;
  static constexpr float flyMaxheigh = 2.0f;

  // The position at elapsed seconds into the flight.
  static glm::vec3 At(const glm::vec3& start, const glm::vec3& target, float elapsed) {
    const float t = elapsed / _flyTime;
    return start + (target - start) * glm::clamp(t, 0.0f, 1.0f) +
           glm::vec3(0.0f, 4.0f * flyMaxheigh * t * (1.0f - t), 0.0f);
  }
};

}  // namespace Game::Level::Cash::States
