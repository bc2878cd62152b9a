#include "engine/routine/RoutineRunner.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
  // Normally its routines stopped when it was disabled; a runner freed some other way must not leave any.
  if (!Engine::HasCurrent()) return;
  if (auto* scheduler = Engine::Current().FindService<RoutineScheduler>()) scheduler->StopAll(*this);
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine) {
  return Engine::Current().Service<RoutineScheduler>().Start(*this, std::move(routine));
}

void RoutineRunner::StopRoutine(RoutineHandle handle) {
  if (auto* scheduler = Engine::Current().FindService<RoutineScheduler>()) scheduler->Stop(*this, handle);
}

void RoutineRunner::StopAllRoutines() {
  if (auto* scheduler = Engine::Current().FindService<RoutineScheduler>()) scheduler->StopAll(*this);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  auto* scheduler = Engine::Current().FindService<RoutineScheduler>();
  return scheduler && scheduler->IsRunning(*this, handle);
}

}  // namespace engine
