/*
 * Passes changes of the enabled flag, and wake-ups of resting hooks, on to the engine.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before waking, or on an inactive node, only the flag changes and no hook runs.
  if (!_node || !_node->activeInHierarchy() || !_awoken) return;
  if (enabled)
    Engine::Current().EnableHook(*this);
  else
    Engine::Current().DisableHook(*this);
}

void Component::WakeHooks(uint8_t hooks) {
  _restingHooks &= static_cast<uint8_t>(~hooks);
  if (_node && _awoken) Engine::Current().Enlist(*this);
}

}  // namespace engine
