#pragma once

namespace engine {

class Collider;

// Implemented by a component that wants to hear its node's collider touch another one. On a trigger
// volume's node, other is the character collider that came in or went out; on a character's node, other
// is the trigger volume. Calls come at the fixed step (see TriggerSystem).
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& other) = 0;
  virtual void OnTriggerExit(Collider& other) = 0;
};

}  // namespace engine
