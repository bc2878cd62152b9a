#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine

namespace Game {

// A kind of place's row in the table of upgrades: what it does once the next level is paid off,
// besides what every upgrade does (the level up, stored; the values of the new level; the upgrade
// spot offered again only while progress allows; last, the label redrawn). PlaceUpgrade runs the steps
// in the order of the fields; a step left empty is skipped.
struct UpgradeCompletion {
  const char* Sound = nullptr;               // played first
  engine::ParticleEffect* Effect = nullptr;  // plays with the sound, before the level goes up
  std::optional<glm::vec3> EffectAt = {};    // where the effect is moved first, if anywhere
  bool OwesProgressReward = false;           // UpdateProgressReward is owed from now (paid out later)
  engine::ParticleEffect* Burst = nullptr;   // plays once the new level is offered
  engine::Node* Camera = nullptr;            // the camera rig shows it, then returns by itself
  std::function<void()> Then = {};           // what the place opens next (a room's look picker)
  bool PausePlayer = false;                  // so the spot is not worked again until the player walks
};

}  // namespace Game
