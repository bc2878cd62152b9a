#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

// A handle to a running tween (or delayed call), made by the TweenManager. The setters return the handle so
// they chain: tweens.Move(node, to, 0.5f).SetEase(Ease::OutBack).OnComplete(...). Once the tween has
// completed or been killed, every operation on the handle does nothing. A handle must not outlive its engine.
class Tween {
 public:
  Tween() = default;

  // Default OutQuad. overshoot is for OutBack.
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  // Seconds before it starts (and reads its start value); only before it has started.
  Tween SetDelay(float seconds) const;
  // Called once, after the end value is set; not called when killed without completing.
  Tween OnComplete(std::function<void()> callback) const;
  // complete: jump to the end value and call the completion callback first.
  void Kill(bool complete = false) const;
  // Not yet completed or killed.
  bool IsActive() const;

  uint64_t id() const { return _id; }

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, uint64_t id) : _manager(manager), _id(id) {}

  TweenManager* _manager = nullptr;
  uint64_t _id = 0;
};

}  // namespace engine
