/*
 * Raises the flag before the hook, so a nested OnDestroy returns at once.
 */
#include "game/framework/BehaviourComponent.h"

namespace Game {

void BehaviourComponent::OnDestroy() {
  if (_released) return;
  _released = true;
  OnReleaseResources();
}

}  // namespace Game
