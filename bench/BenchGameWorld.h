#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace bench {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kMainScene = 0;
constexpr int kGym2 = 2;

// The game as it starts from a fresh install: its own content, a temporary store, seed 1, the real boot
// (main scene with the HUD and the camera; the start-up flow then loads gym 2 additively).
class GameWorld {
 public:
  // seedStore runs on the fresh store before the game boots (a save to start from).
  explicit GameWorld(const std::function<void()>& seedStore = {})
      : _previousRoot(engine::Resources::ContentRoot()),
        _dataDir(std::filesystem::temp_directory_path() /
                 ("gymkeeper-render-bench-" + std::to_string(getpid()) + "-" + std::to_string(_runs++))) {
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    engine::Application::SetDataDir(_dataDir);
    engine::Resources::SetContentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
    engine::Random::Seed(1);
    engine::PlayerPrefs::Open(_dataDir);
    if (seedStore) seedStore();
    _engine = std::make_unique<engine::Engine>();
    app::BootGame(*_engine);
  }
  ~GameWorld() {
    _engine.reset();
    engine::PlayerPrefs::Close();
    engine::Resources::SetContentRoot(_previousRoot);
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
  }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  engine::Engine& engine() { return *_engine; }
  void RunSeconds(float seconds) {
    _engine->RunFrames(static_cast<int64_t>(seconds / kFrameTime + 0.5f), kFrameTime);
  }
  // Whether gym 2 is loaded and the splash is up (or down), so the frame timed is the one it says it is.
  bool Shows(bool splash, std::string& whyNot) {
    auto& scenes = _engine->sceneManager();
    if (!scenes.IsLoaded(kGym2)) {
      whyNot = "gym 2 is not loaded";
      return false;
    }
    const engine::Node* node = scenes.GetSceneByBuildIndex(kMainScene).Find("Hud/Splash");
    if (!node) {
      whyNot = "the main scene has no Hud/Splash";
      return false;
    }
    if (node->activeInHierarchy() != splash) {
      whyNot = splash ? "the splash is not showing" : "the splash is still showing";
      return false;
    }
    if (_engine->caughtExceptions() > 0) {
      whyNot = "the game threw while starting";
      return false;
    }
    return true;
  }

 private:
  static inline int _runs = 0;
  std::filesystem::path _previousRoot;
  std::filesystem::path _dataDir;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace bench
