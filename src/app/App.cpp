#include "app/App.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <iostream>

#include "app/GameBoot.h"
#include "engine/Application.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace app {

namespace {

std::atomic<bool> gStopRequested{false};

void OnStopSignal(int) { gStopRequested = true; }

constexpr float kDefaultFrameTime = 1.0f / 60.0f;

int64_t FrameBudget(const Options& options, float dt) {
  if (options.frames) return *options.frames;
  if (options.seconds) return std::max<int64_t>(1, std::llround(*options.seconds / static_cast<double>(dt)));
  return -1;  // until stopped
}

}  // namespace

int Run(const Options& options) {
  const auto dataDir = options.dataDir.empty() ? engine::Application::DefaultDataDir() : options.dataDir;
  try {
    engine::Application::SetDataDir(dataDir);
    engine::EngineLog::OpenFile(dataDir);
    engine::Resources::SetContentRoot(options.contentDir.empty() ? std::filesystem::path(GYMKEEPER_SOURCE_CONTENT_DIR)
                                                                 : options.contentDir);
    engine::Random::Seed(options.seed ? *options.seed : static_cast<uint32_t>(engine::Time::SystemTickCount()));
    engine::PlayerPrefs::Open(dataDir);
  } catch (const std::exception& e) {
    std::cerr << "gymkeeper: " << e.what() << "\n";
    return 1;
  }

  if (!options.screenshot.empty()) {
    std::cerr << "gymkeeper: --screenshot needs the window backend, which this build does not have\n";
    engine::PlayerPrefs::Close();
    return 2;
  }
  if (!options.headless) std::cout << "gymkeeper: no window backend in this build, running headless\n";

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  int exitCode = 0;
  {
    engine::Engine engine;
    try {
      BootGame(engine);
    } catch (const std::exception& e) {
      std::cerr << "gymkeeper: " << e.what() << "\n";
      exitCode = 1;
    }
    if (exitCode == 0) {
      const float dt = options.dt.value_or(kDefaultFrameTime);
      const int64_t budget = FrameBudget(options, dt);
      for (int64_t frame = 0; (budget < 0 || frame < budget) && !gStopRequested; ++frame) engine.Frame(dt);
    }
  }
  engine::PlayerPrefs::Save();
  engine::PlayerPrefs::Close();
  engine::EngineLog::CloseFile();
  return exitCode;
}

}  // namespace app
