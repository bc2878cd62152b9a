#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Node;
class Engine;

// Base of every behaviour attached to a node. Hooks follow the usual engine order:
// Awake and OnEnable when the node first becomes active in a live scene, Start before the first Update
// (a component added during a frame starts in the next one), then Update / LateUpdate / FixedUpdate each
// frame while active and enabled, OnDisable when it stops being active, OnDestroy when it is destroyed.
// The base Update, LateUpdate and FixedUpdate tell the engine that the component has nothing to do there,
// so it is left out of that pass from then on: an override never calls them.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& node() const { return *_node; }
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isStarted() const { return _started; }
  bool isDestroyed() const { return _destroyPending; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { _unusedHooks |= kUpdateHook; }
  virtual void LateUpdate() { _unusedHooks |= kLateUpdateHook; }
  virtual void FixedUpdate() { _unusedHooks |= kFixedUpdateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 protected:
  // For a component whose Update has nothing to do until something wakes it (an effect that finished):
  // called from its Update, it leaves the Update pass after this call; WakeUpdate puts it back at its
  // place in wake-up order, so it is visited in the same frames it would have been.
  void RestUpdate() { _restingHooks |= kUpdateHook; }
  void WakeUpdate() {
    if (_restingHooks & kUpdateHook) WakeHooks(kUpdateHook);
  }

 private:
  friend class Node;
  friend class Engine;

  void WakeHooks(uint8_t hooks);

  // One bit per frame pass, for the engine's pass lists.
  enum HookBit : uint8_t {
    kStartHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kFixedUpdateHook = 8,
  };

  Node* _node = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _enableHookCalled = false;  // OnEnable ran and OnDisable is owed
  bool _started = false;
  bool _destroyPending = false;
  int64_t _addedFrame = 0;                      // frame count when it woke up; Start waits for a later frame
  size_t _liveIndex = static_cast<size_t>(-1);  // slot in the engine's list of awake components
  uint64_t _wakeOrder = 0;                      // its place in wake-up order, which every pass follows
  uint8_t _listedHooks = 0;                     // the pass lists it is in
  uint8_t _unusedHooks = 0;                     // passes whose hook it does not override
  uint8_t _restingHooks = 0;                    // passes it left until woken
};

}  // namespace engine

#include "engine/scene/Node.h"

namespace engine {
// Inline: the frame loop asks this several times per component per frame.
inline bool Component::isActiveAndEnabled() const {
  return _enabled && _node && _node->activeInHierarchy();
}
template <class T>
T* Component::GetComponent() const {
  return _node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _node->GetComponentInChildren<T>(includeInactive);
}
}  // namespace engine
