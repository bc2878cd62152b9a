#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "game/GameComponents.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// What the content readers need once per process: the shipped content root (so template uses resolve),
// the registered types and a running engine (clip fields look their clips up in it). The log stays
// quiet: a reader that logs would drown the fuzzer's own output.
inline void PrepareContentReaders() {
  static const bool ready = [] {
    engine::EngineLog::SetConsoleEnabled(false);
    engine::Resources::SetContentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
    engine::RegisterEngineComponents();
    Game::RegisterGameComponents();
    return true;
  }();
  static engine::Engine running;
  (void)ready;
}

}  // namespace fuzz
