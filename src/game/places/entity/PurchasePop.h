#pragma once

namespace engine {
class Node;
}

namespace Game {

// The pop of a place just bought: it grows from nothing to its size, then wobbles once.
struct PurchasePop {
  static constexpr float kGrowDuration = 0.2f;
  static constexpr float kPunch = 0.1f;
  static constexpr float kPunchDuration = 0.5f;
  static constexpr int kPunchVibrations = 10;
  static constexpr float kPunchElasticity = 1.0f;

  static void Play(engine::Node& node);
};

}  // namespace Game
