#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineRunner.h"

// The core library's persistent routine runner: static classes start their routines here. One instance
// lives for the whole process (it is kept across scene loads); a second one warns and destroys itself.
class KSystem : public engine::RoutineRunner {
 public:
  // Starts a routine on the instance. Without one (no scene brought a KSystem), a node "KSystem" is
  // created among the kept nodes to host it.
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  static void Register();
  static KSystem* instance() { return _instance; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline KSystem* _instance = nullptr;
};
