/*
 * Handle calls look the tween up by id in its manager, so a handle whose entry is gone changes
 * nothing.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (!_manager) return *this;
  if (auto* entry = _manager->Find(_id)) {
    entry->ease = ease;
    entry->overshoot = overshoot;
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Written negated so that NaN, for which >= is false, is refused too.
  if (!(seconds >= 0.0f))
    throw std::invalid_argument("Tween::SetDelay: " + std::to_string(seconds) + " is negative");
  if (!_manager) return *this;
  if (auto* entry = _manager->Find(_id); entry && !entry->begun) entry->delay = seconds;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (!_manager) return *this;
  if (auto* entry = _manager->Find(_id)) entry->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (!_manager) return;
  // Raised before the lookup so that a kill made inside the completion callback cannot erase this
  // entry while KillEntry still uses it.
  ++_manager->_depth;
  if (auto* entry = _manager->Find(_id)) _manager->KillEntry(*entry, complete);
  _manager->Leave();
}

bool Tween::IsActive() const {
  return _manager && _manager->Find(_id) != nullptr;
}

}  // namespace engine
