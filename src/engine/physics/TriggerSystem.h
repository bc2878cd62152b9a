#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineService.h"

namespace engine {

class Collider;
class CharacterCollider;
class TriggerVolume;

// Finds which character colliders touch which trigger volumes, once per fixed step (after the components'
// FixedUpdate), and tells both sides: OnTriggerEnter in the step a pair starts to touch, OnTriggerExit in
// the step it stops. A pair counts only when the volume's layer mask holds the character's layer, and
// never between two colliders of one node. Per step, the exits come first (in the order the contacts
// began), then the enters (volumes in the order they were enabled, each with its characters in the same
// order).
// A collider that leaves (disabled, its node deactivated or destroyed) ends its contacts at once with an
// exit. Only handlers that are still active and enabled hear it, so the side that went away says nothing
// while the other side hears its exit.
class TriggerSystem : public EngineService {
 public:
  static TriggerSystem& Instance();

  void Add(Collider& collider, bool isTrigger);
  void Remove(Collider& collider);

  // Whether the two touch now (as of the last fixed step).
  bool InContact(const TriggerVolume& volume, const CharacterCollider& body) const;

  void OnPhase(FramePhase phase) override;

 private:
  struct Contact {
    TriggerVolume* volume;
    CharacterCollider* body;
    bool operator==(const Contact&) const = default;
  };

  void Step();
  bool Touches(const TriggerVolume& volume, const CharacterCollider& body) const;
  bool IsRegistered(const Contact& contact) const;
  static void Notify(const Contact& contact, bool enter);

  struct Sphere {
    glm::vec3 center;
    float radius;
  };

  std::vector<TriggerVolume*> _volumes;
  std::vector<CharacterCollider*> _bodies;
  std::vector<Contact> _contacts;
  std::vector<Sphere> _bodySpheres;  // each body's world sphere during a step
};

}  // namespace engine
