#include "app/App.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameBoot.h"
#include "app/ProcessAge.h"
#include "app/ProgressLine.h"
#include "app/Timeline.h"
#include "app/autoplay/AutoplayPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/StateDump.h"

#ifdef GYMKEEPER_HAS_WINDOW
#include "render/WindowBackend.h"
#endif

namespace app {

namespace {

std::atomic<bool> gStopRequested{false};

void OnStopSignal(int) {
  gStopRequested = true;
}

constexpr float kDefaultFrameTime = 1.0f / 60.0f;
// A windowed frame that took longer than this (a drag of the window, a breakpoint) counts as this long.
constexpr float kLongestFrameTime = 0.1f;

// The content installed with the program (the build tree mirrors the installed layout).
std::filesystem::path ShippedContent() {
  std::filesystem::path content = engine::Application::InstalledContentDir();
  if (content.empty())
    throw std::runtime_error("no content next to the program (" +
                             (engine::Application::ExecutableDir() / "../share/gymkeeper/content").string() +
                             "); name a content folder with --content DIR");
  return content;
}

int64_t FrameBudget(const Options& options, float dt) {
  if (options.frames) return *options.frames;
  if (options.seconds) return std::max<int64_t>(1, std::llround(*options.seconds / static_cast<double>(dt)));
  return -1;  // until stopped
}

#ifdef GYMKEEPER_HAS_WINDOW
using Backend = render::WindowBackend;
#else
// This build has no window: a stand-in so the run loop reads the same either way.
struct Backend {};
#endif

// The window, or nullptr for a headless run, with the reason when a window was wanted but not had.
std::unique_ptr<Backend> OpenWindow(const Options& options, std::string& whyNot) {
  if (options.headless) {
    whyNot = "--headless was given";
    return nullptr;
  }
#ifdef GYMKEEPER_HAS_WINDOW
  std::string reason;
  const auto [width, height] =
      options.windowSize.value_or(std::pair{Backend::kDefaultWidth, Backend::kDefaultHeight});
  if (auto backend = Backend::Open(reason, width, height)) return backend;
  whyNot = "no display (" + reason + ")";
#else
  whyNot = "no window backend in this build";
#endif
  return nullptr;
}

// The start-up figure anyone can read off a windowed run's log.
void LogFirstFrameShown() {
  if (const std::optional<double> age = ProcessAge::MillisecondsNow())
    engine::EngineLog::Info("first frame shown " + std::to_string(std::lround(*age)) +
                            " ms after the process started");
}

// Hears the simulated time after every frame (the timeline, the progress line).
using AfterFrame = std::function<void(double seconds)>;

// Runs frames until the budget is spent, the window closes or a stop signal comes.
void RunLoop(engine::Engine& engine, Backend* window, const Options& options, const AfterFrame& afterFrame) {
  if (!window) {
    const float dt = options.dt.value_or(kDefaultFrameTime);
    const int64_t budget = FrameBudget(options, dt);
    for (int64_t frame = 0; (budget < 0 || frame < budget) && !gStopRequested && !engine.quitRequested();
         ++frame) {
      engine.Frame(dt);
      afterFrame(static_cast<double>(frame + 1) * static_cast<double>(dt));
    }
    return;
  }
#ifdef GYMKEEPER_HAS_WINDOW
  // Real time unless a fixed frame time was asked for; the system's tick count follows the real clock.
  if (!options.dt) engine::Time::SetTickClock(&engine::Time::SystemTickCount);
  window->SetFrameLimited(!options.noFrameLimit);
  float dt = options.dt.value_or(kDefaultFrameTime);
  double elapsed = 0.0;
  for (int64_t frame = 0; !gStopRequested && !engine.quitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && elapsed >= *options.seconds) break;
    if (!window->PumpEvents()) break;  // the window was closed: a normal end of the run
    engine.Frame(dt);
    elapsed += static_cast<double>(dt);
    afterFrame(elapsed);
    window->Present();
    if (frame == 0) LogFirstFrameShown();
    const float measured = window->WaitForNextFrame();
    if (!options.dt) dt = std::min(measured, kLongestFrameTime);
  }
#endif
}

int WriteStateDump(const std::filesystem::path& path) {
  try {
    Game::StateDump::OfLiveGame().Write(path);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "gymkeeper: --dump-state: " << e.what() << "\n";
    return 1;
  }
}

// The input sources and outputs that the command line attaches to a run.
struct RunFiles {
  std::optional<engine::InputReplay> replay;
  std::optional<engine::InputRecorder> recorder;
  std::optional<AutoplayPlayer> autoplayer;
  std::optional<Timeline> timeline;
};

// Runs open(); an Error it throws is a bad value of the flag that named the file.
template <class Error = std::exception, class Open>
void OpenNamedBy(const std::string& flag, Open&& open) {
  try {
    open();
  } catch (const Error& e) {
    throw UsageError(flag + e.what());
  }
}

// Opened before anything else is, so a file that cannot be used refuses the run and nothing is stored.
void OpenRunFiles(const Options& options, RunFiles& files) {
  if (!options.replay.empty())
    OpenNamedBy<engine::InputReplay::FileError>(
        "--replay ", [&] { files.replay = engine::InputReplay::Load(options.replay); });
  if (!options.record.empty()) OpenNamedBy("--record: ", [&] { files.recorder.emplace(options.record); });
  if (options.autoplay) files.autoplayer.emplace();
  if (!options.timeline.empty())
    OpenNamedBy("--timeline: ", [&] { files.timeline.emplace(options.timeline); });
}

// The data dir, the engine log's file, the content root and the seed: what every run sets first.
void SetUpProcess(const Options& options, const std::filesystem::path& dataDir) {
  engine::Application::SetDataDir(dataDir);
  engine::EngineLog::OpenFile(dataDir);
  engine::Resources::SetContentRoot(options.contentDir.empty() ? ShippedContent() : options.contentDir);
  engine::Random::Seed(options.seed ? *options.seed : static_cast<uint32_t>(engine::Time::SystemTickCount()));
}

// Opening the window is the longest step of a start (the GL driver's libraries are loaded then), so the
// content is read and checked, and the store opened, on a worker meanwhile. Until the worker is joined
// this thread touches nothing of the engine; the worker touches nothing of the window. Returns why the
// content was refused, or nothing.
std::string PrepareWhileTheWindowOpens(engine::Engine& engine, const std::filesystem::path& dataDir,
                                       const std::function<void()>& openWindow) {
  std::future<void> prepared = std::async(std::launch::async, [&engine, &dataDir] {
    // Content is checked before the store opens: refused content leaves every stored byte as it was.
    PrepareGame(engine, std::nullopt, ContentCheck::Level::Playable);
    engine::PlayerPrefs::Open(dataDir);
  });
  openWindow();
  try {
    prepared.get();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// Hands the engine its window and input, and starts the game in the loader. Returns the exit code so far.
int StartRun(engine::Engine& engine, Backend* window, const Options& options, RunFiles& files) {
#ifdef GYMKEEPER_HAS_WINDOW
  if (window) window->Attach(engine);
  if (window && !options.screenshot.empty()) window->KeepShownFrames();
#else
  (void)window;
  (void)options;
#endif
  // Both outlive the engine, which only points at them.
  if (files.replay) engine::Input::SetSource(&*files.replay);
  if (files.autoplayer) engine::Input::SetSource(&*files.autoplayer);
  if (files.recorder) engine::Input::SetListener(&*files.recorder);
  try {
    StartGame(engine, kLoaderSceneIndex);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "gymkeeper: " << e.what() << "\n";
    return 1;
  }
}

// The frames of the run, with the timeline and (headless) the progress line after each.
void PlayFrames(engine::Engine& engine, Backend* window, const Options& options, RunFiles& files) {
  std::optional<ProgressLine> progressLine;
  if (!window) progressLine.emplace(stdout);
  RunLoop(engine, window, options, [&](double seconds) {
    if (files.timeline) files.timeline->AfterFrame(seconds);
    if (progressLine) progressLine->AfterFrame(seconds);
  });
  if (progressLine) progressLine->Finish();
}

// What is written after the last frame, however the run ended (frame budget, window closed, stop signal).
int WriteAfterTheLastFrame(Backend* window, const Options& options) {
  if (!options.dumpState.empty())
    if (const int failed = WriteStateDump(options.dumpState)) return failed;
#ifdef GYMKEEPER_HAS_WINDOW
  if (window && !options.screenshot.empty()) {
    std::string whyNot;
    if (!window->SaveScreenshot(options.screenshot, whyNot)) {
      std::cerr << "gymkeeper: screenshot: " << whyNot << "\n";
      return 1;
    }
  }
#else
  (void)window;
#endif
  return 0;
}

// One engine's life, from preparing the content to what is written after the last frame. The window is
// the caller's, so that it outlives the engine: the engine's services draw and play through it.
int PlayGame(const Options& options, RunFiles& files, const std::filesystem::path& dataDir,
             std::unique_ptr<Backend>& window) {
  engine::Engine engine;
  std::string whyHeadless;
  const std::string contentError =
      PrepareWhileTheWindowOpens(engine, dataDir, [&] { window = OpenWindow(options, whyHeadless); });
  int exitCode = 0;
  if (!window && !options.screenshot.empty()) {
    exitCode = RefuseCommandLine(UsageError("--screenshot needs a window: " + whyHeadless));
  } else if (!contentError.empty()) {
    std::cerr << "gymkeeper: " << contentError << "\n";
    exitCode = 1;
  } else if (!window && !options.headless) {
    std::cout << "gymkeeper: " << whyHeadless << ", running headless\n";
  }
  if (exitCode == 0) exitCode = StartRun(engine, window.get(), options, files);
  if (exitCode == 0) PlayFrames(engine, window.get(), options, files);
#ifdef GYMKEEPER_HAS_WINDOW
  // Nothing is heard after the last frame: the audio device closes while the rest of the exit goes on.
  if (window) window->CloseAudio(engine);
#endif
  if (exitCode == 0) exitCode = WriteAfterTheLastFrame(window.get(), options);
  return exitCode;
}

// Closes the recording and the timeline; a write that fails at the end fails a run that had not failed.
int FinishRunFiles(RunFiles& files, int exitCode) {
  const auto finish = [&exitCode](const char* flag, auto& file) {
    if (!file) return;
    try {
      file->Finish();
    } catch (const std::exception& e) {
      std::cerr << "gymkeeper: " << flag << ": " << e.what() << "\n";
      if (exitCode == 0) exitCode = 1;
    }
  };
  finish("--record", files.recorder);
  finish("--timeline", files.timeline);
  return exitCode;
}

}  // namespace

int Run(const Options& options) {
  // Output that nobody reads any more (`gymkeeper ... | head`) is a write that fails, not the end of the
  // run: the frames, the dump and the store go on as if it were read.
  std::signal(SIGPIPE, SIG_IGN);
  RunFiles files;
  try {
    OpenRunFiles(options, files);
  } catch (const UsageError& e) {
    return RefuseCommandLine(e);
  }
  const auto dataDir = options.dataDir.empty() ? engine::Application::DefaultDataDir() : options.dataDir;
  try {
    SetUpProcess(options, dataDir);
  } catch (const std::exception& e) {
    std::cerr << "gymkeeper: " << e.what() << "\n";
    return 1;
  }
  // A closed terminal (SIGHUP) stops the run like SIGINT and SIGTERM do: after the frame, with its dump.
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, OnStopSignal);

  std::unique_ptr<Backend> window;  // closed last, after the engine and the store
  int exitCode = PlayGame(options, files, dataDir, window);
  exitCode = FinishRunFiles(files, exitCode);
  if (engine::PlayerPrefs::IsOpen()) engine::PlayerPrefs::Save();
  engine::PlayerPrefs::Close();
  engine::EngineLog::CloseFile();
  return exitCode;
}

}  // namespace app
