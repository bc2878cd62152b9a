#pragma once

#include <vector>

#include "game/framework/BehaviourComponent.h"

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine

namespace Game {

// The party when a big purchase completes (an area, the elevator): confetti thrown up over the place,
// what was bought popping into place, and a short buzz of the device when vibration is on. The place's own
// purchase plays its sound (an area's unlock chime; the elevator has none). It is raised from outside the
// place's states, on the game manager's purchase events (PlaceCelebrations). Pop only nodes that carry
// nothing but meshes: walking, spots and the navmesh follow the nodes' transforms.
class PurchaseCelebration : public BehaviourComponent {
 public:
  static constexpr int kBuzzMilliseconds = 60;

  void Play();

  engine::ParticleEffect* Confetti() const { return _confetti; }
  const std::vector<engine::Node*>& PopTargets() const { return _popTargets; }

  static void Register();

 private:
  engine::ParticleEffect* _confetti = nullptr;
  std::vector<engine::Node*> _popTargets;
};

}  // namespace Game
