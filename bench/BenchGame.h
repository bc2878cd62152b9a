#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/store/PlayerPrefs.h"

namespace bench {

// The game as it starts for a benchmark: its own content, a temporary store (which seed may fill before
// the boot), seed 1, the real boot (main scene with the HUD and the camera; the start-up flow then loads
// gym 2 additively). Frames run at 1/60 s.
class BenchGame {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit BenchGame(const std::function<void()>& seed = {})
      : _previousRoot(engine::Resources::ContentRoot()),
        _dataDir(std::filesystem::temp_directory_path() /
                 ("gymkeeper-bench-" + std::to_string(getpid()) + "-" + std::to_string(_runs++))) {
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    engine::Application::SetDataDir(_dataDir);
    engine::Resources::SetContentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
    engine::Random::Seed(1);
    engine::PlayerPrefs::Open(_dataDir);
    if (seed) seed();
    _engine = std::make_unique<engine::Engine>();
    app::BootGame(*_engine);
  }
  ~BenchGame() {
    _engine.reset();
    engine::PlayerPrefs::Close();
    engine::Resources::SetContentRoot(_previousRoot);
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  engine::Engine& engine() { return *_engine; }
  void RunSeconds(float seconds) {
    _engine->RunFrames(static_cast<int64_t>(seconds / kFrameTime + 0.5f), kFrameTime);
  }

 private:
  static inline int _runs = 0;
  std::filesystem::path _previousRoot;
  std::filesystem::path _dataDir;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace bench
