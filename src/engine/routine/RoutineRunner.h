#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace engine {

// Starts routines and owns them: they stop (and are never resumed again) when this component is disabled,
// its node goes inactive, or it is destroyed. Derive from it or add one to a node.
class RoutineRunner : public Component {
 public:
  ~RoutineRunner() override;

  // Runs the routine's first step now, up to its first co_await. Throws std::logic_error when this
  // runner is not active and enabled. The handle names nothing if the routine ended in that step.
  RoutineHandle StartRoutine(Routine routine);
  // Stops one of this runner's routines; a handle that names nothing is ignored. A routine that stops
  // itself runs on to its next co_await and is destroyed there.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;
};

}  // namespace engine
