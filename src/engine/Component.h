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
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Node;
  friend class Engine;

  Node* _node = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _enableHookCalled = false;  // OnEnable ran and OnDisable is owed
  bool _started = false;
  bool _destroyPending = false;
  int64_t _addedFrame = 0;                      // frame count when it woke up; Start waits for a later frame
  size_t _liveIndex = static_cast<size_t>(-1);  // slot in the engine's update list
};

}  // namespace engine

#include "engine/Node.h"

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
