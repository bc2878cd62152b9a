#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/EngineService.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTrack.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class Engine;
class Node;

// Runs the tweens, in the AfterUpdate phase after routines and frame-delayed calls, by the frame's deltaTime.
// A tween made in a frame first moves in the next one; it reads its start value when it starts (after its
// delay) and lands exactly on its end value when it completes. Tweens of a node end without completing when
// the node is destroyed. Completion callbacks may start, kill or destroy anything.
class TweenManager : public EngineService {
 public:
  TweenManager();
  ~TweenManager() override;

  // World position, local position.
  Tween Move(Node& target, const glm::vec3& end, float duration);
  Tween MoveLocal(Node& target, const glm::vec3& end, float duration);
  // One axis of the world or local position; the other axes keep whatever they are each frame.
  Tween MoveX(Node& target, float end, float duration) { return MoveAxis(target, 0, end, duration, false); }
  Tween MoveY(Node& target, float end, float duration) { return MoveAxis(target, 1, end, duration, false); }
  Tween MoveZ(Node& target, float end, float duration) { return MoveAxis(target, 2, end, duration, false); }
  Tween MoveLocalX(Node& target, float end, float duration) {
    return MoveAxis(target, 0, end, duration, true);
  }
  Tween MoveLocalY(Node& target, float end, float duration) {
    return MoveAxis(target, 1, end, duration, true);
  }
  Tween MoveLocalZ(Node& target, float end, float duration) {
    return MoveAxis(target, 2, end, duration, true);
  }
  // World or local rotation, along the shortest arc; euler angles in degrees.
  Tween Rotate(Node& target, const glm::quat& end, float duration);
  Tween Rotate(Node& target, const glm::vec3& endEulerDegrees, float duration);
  Tween RotateLocal(Node& target, const glm::quat& end, float duration);
  Tween RotateLocal(Node& target, const glm::vec3& endEulerDegrees, float duration);
  // Local scale.
  Tween Scale(Node& target, const glm::vec3& end, float duration);
  Tween Scale(Node& target, float end, float duration) { return Scale(target, glm::vec3(end), duration); }
  // Swings the local scale toward start + punch and back to the start (see PunchTrack). Linear by default.
  Tween PunchScale(Node& target, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);

  // Any value with a getter and a setter (float, glm vectors, glm::quat). With a target node, the tween is
  // killed with it and by Kill(target).
  template <class T>
  Tween To(std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration,
           const Node* target = nullptr) {
    return Add(target, duration,
               std::make_unique<PropertyTrack<T>>(std::move(getter), std::move(setter), end));
  }

  // Calls back after that many seconds of game time; the handle kills it.
  Tween DelayedCall(float seconds, std::function<void()> callback);

  // Kills every tween of the node; returns how many.
  int Kill(const Node& target, bool complete = false);
  bool IsTweening(const Node& target) const;
  size_t activeCount() const;

  void OnPhase(FramePhase phase) override;
  void OnNodeDestroyed(Node& node) override;

 private:
  friend class Tween;

  struct Entry {
    uint64_t id = 0;
    const Node* target = nullptr;
    std::unique_ptr<TweenTrack> track;  // none for a delayed call
    double duration = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::function<void()> onComplete;
    int64_t bornFrame = 0;
    bool begun = false;
    bool alive = true;
  };

  Tween MoveAxis(Node& target, int axis, float end, float duration, bool local);
  Tween Add(const Node* target, float duration, std::unique_ptr<TweenTrack> track);
  Entry* Find(uint64_t id);
  const Entry* Find(uint64_t id) const;
  void Advance(Entry& entry, double deltaTime);
  void Begin(Entry& entry);
  void Complete(Entry& entry);
  void KillEntry(Entry& entry, bool complete);
  // Runs a track call; a track that throws is logged and its tween dropped.
  template <class F>
  void Drive(Entry& entry, F&& call);
  // Drops dead tweens once no pass or callback is on the call stack.
  void Leave();

  Engine& _engine;
  std::vector<std::unique_ptr<Entry>> _tweens;  // boxed: callbacks add tweens while a pass holds a reference
  uint64_t _nextId = 0;
  int _depth = 0;
};

}  // namespace engine
