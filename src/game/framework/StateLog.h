#pragma once

#include <typeinfo>

namespace Game {

// Where a state machine tells which state it entered. The framework stands below the game's log, so the
// log plugs its writer in (flow/Log.cpp) and the framework never includes it; until then nothing is told.
struct StateLog {
  using Writer = void (*)(const std::type_info& state);
  static inline Writer Write = nullptr;
};

}  // namespace Game
