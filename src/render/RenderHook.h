#pragma once

#include <functional>

#include "engine/core/EngineService.h"

namespace render {

// Lets the window backend draw in the engine's render phase, after the frame's game logic and before
// end-of-frame routines and deferred destruction (so every node it reads is still alive).
class RenderHook : public engine::EngineService {
 public:
  std::function<void()> render;

  void OnPhase(engine::FramePhase phase) override {
    if (phase == engine::FramePhase::Render && render) render();
  }
};

}  // namespace render
