#include "engine/physics/TriggerSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

template <class T>
void Erase(std::vector<T*>& list, const Collider* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Tells the live handlers on self's node that other came or went.
void TellNode(Collider& self, Collider& other, bool enter) {
  // A copy: a handler may add or remove components while it runs.
  const std::vector<ITriggerHandler*> handlers = self.node().GetComponents<ITriggerHandler>();
  for (ITriggerHandler* handler : handlers) {
    auto* component = dynamic_cast<Component*>(handler);
    if (component == nullptr || component->isDestroyed() || !component->isActiveAndEnabled()) continue;
    Engine::Current().Guarded([&] {
      if (enter) {
        handler->OnTriggerEnter(other);
      } else {
        handler->OnTriggerExit(other);
      }
    });
  }
}

}  // namespace

TriggerSystem& TriggerSystem::Instance() {
  return Engine::Current().Service<TriggerSystem>();
}

void TriggerSystem::Add(Collider& collider, bool isTrigger) {
  if (isTrigger) {
    auto* volume = static_cast<TriggerVolume*>(&collider);
    if (std::find(_volumes.begin(), _volumes.end(), volume) == _volumes.end()) _volumes.push_back(volume);
  } else {
    auto* body = static_cast<CharacterCollider*>(&collider);
    if (std::find(_bodies.begin(), _bodies.end(), body) == _bodies.end()) _bodies.push_back(body);
  }
}

void TriggerSystem::Remove(Collider& collider) {
  Erase(_volumes, &collider);
  Erase(_bodies, &collider);
  // One at a time: an exit handler may itself remove colliders and so change the list.
  for (;;) {
    auto it = std::find_if(_contacts.begin(), _contacts.end(),
                           [&](const Contact& c) { return c.volume == &collider || c.body == &collider; });
    if (it == _contacts.end()) break;
    const Contact ended = *it;
    _contacts.erase(it);
    Notify(ended, false);
  }
}

bool TriggerSystem::InContact(const TriggerVolume& volume, const CharacterCollider& body) const {
  return std::find(_contacts.begin(), _contacts.end(),
                   Contact{const_cast<TriggerVolume*>(&volume), const_cast<CharacterCollider*>(&body)}) !=
         _contacts.end();
}

void TriggerSystem::OnPhase(FramePhase phase) {
  if (phase == FramePhase::FixedStep) Step();
}

bool TriggerSystem::Touches(const TriggerVolume& volume, const CharacterCollider& body) const {
  if (&volume.node() == &body.node() || !volume.layers.Contains(body.layer())) return false;
  return volume.Overlaps(body.worldCenter(), body.worldRadius());
}

bool TriggerSystem::IsRegistered(const Contact& contact) const {
  return std::find(_volumes.begin(), _volumes.end(), contact.volume) != _volumes.end() &&
         std::find(_bodies.begin(), _bodies.end(), contact.body) != _bodies.end();
}

void TriggerSystem::Step() {
  // Both lists are settled before anyone hears of them; handlers may then move, enable or remove
  // colliders, which is seen in the next step (a removal ends its contacts at once, see Remove).
  std::vector<Contact> ended;
  for (const Contact& contact : _contacts)
    if (!Touches(*contact.volume, *contact.body)) ended.push_back(contact);
  // The same test as Touches, with each body's sphere worked out once and a sphere around each volume
  // to pass over the pairs that are far apart.
  _bodySpheres.clear();
  for (CharacterCollider* body : _bodies) _bodySpheres.push_back({body->worldCenter(), body->worldRadius()});
  std::vector<Contact> began;
  for (TriggerVolume* volume : _volumes) {
    const TriggerVolume::Sphere bounds = volume->Bounds();
    const glm::vec3& around = bounds.center;
    const float reach = bounds.radius;
    for (size_t i = 0; i < _bodies.size(); ++i) {
      CharacterCollider* body = _bodies[i];
      const Sphere& sphere = _bodySpheres[i];
      if (&volume->node() == &body->node() || !volume->layers.Contains(body->layer())) continue;
      // The slack covers rounding: this test must never turn away a pair that touches.
      const float limit = (reach + sphere.radius) * 1.001f + 1e-3f;
      const glm::vec3 apart = sphere.center - around;
      if (glm::dot(apart, apart) > limit * limit) continue;
      if (volume->Overlaps(sphere.center, sphere.radius) && !InContact(*volume, *body))
        began.push_back({volume, body});
    }
  }

  for (const Contact& contact : ended) {
    auto it = std::find(_contacts.begin(), _contacts.end(), contact);
    if (it == _contacts.end()) continue;  // already ended by a removal
    _contacts.erase(it);
    Notify(contact, false);
  }
  for (const Contact& contact : began) {
    if (!IsRegistered(contact) || InContact(*contact.volume, *contact.body)) continue;
    _contacts.push_back(contact);
    Notify(contact, true);
  }
}

void TriggerSystem::Notify(const Contact& contact, bool enter) {
  TellNode(*contact.volume, *contact.body, enter);
  TellNode(*contact.body, *contact.volume, enter);
}

}  // namespace engine
