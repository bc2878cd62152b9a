#include "app/GameRun.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <future>
#include <iostream>
#include <stdexcept>

#include "app/GameBoot.h"
#include "app/ProcessAge.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/StateDump.h"

#ifdef GYMKEEPER_HAS_WINDOW
#include "render/FrameLoop.h"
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

// The window, or nullptr for a headless run, with the reason when a window was wanted but not had.
std::unique_ptr<GameRun::Backend> OpenWindow(const Options& options, std::string& whyNot) {
  if (options.headless) {
    whyNot = "--headless was given";
    return nullptr;
  }
#ifdef GYMKEEPER_HAS_WINDOW
  std::string reason;
  const auto [width, height] = options.windowSize.value_or(
      std::pair{GameRun::Backend::kDefaultWidth, GameRun::Backend::kDefaultHeight});
  if (auto backend = GameRun::Backend::Open(reason, width, height)) return backend;
  whyNot = "no display (" + reason + ")";
#else
  whyNot = "no window backend in this build";
#endif
  return nullptr;
}

#ifdef GYMKEEPER_HAS_WINDOW
// The start-up figures anyone can read off a windowed run's log: `what` is "first frame" (the loader's
// logo) or "first gym frame".
void LogShown(const std::string& what) {
  if (const std::optional<double> age = ProcessAge::MillisecondsNow())
    engine::EngineLog::Info(what + " shown " + std::to_string(std::lround(*age)) +
                            " ms after the process started");
}
#endif

constexpr int32_t kFirstGymIndex = 2;  // build indices from 2 on are gyms

// Runs open(); an Error it throws is a bad value of the flag that named the file.
template <class Error = std::exception, class Open>
void OpenNamedBy(const std::string& flag, Open&& open) {
  try {
    open();
  } catch (const Error& e) {
    throw UsageError(flag + e.what());
  }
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

}  // namespace

GameRun::GameRun(const Options& options) : _options(options) {}

GameRun::~GameRun() = default;

std::unique_ptr<GameRun> GameRun::Start(const Options& options) {
  // Output that nobody reads any more (`gymkeeper ... | head`) is a write that fails, not the end of the
  // run: the frames, the dump and the store go on as if it were read.
  std::signal(SIGPIPE, SIG_IGN);
  std::unique_ptr<GameRun> run(new GameRun(options));
  run->OpenInputAndOutputFiles();
  if (run->_exitCode == 0) run->OpenDataAndContent();
  if (run->_exitCode == 0) run->OpenGame();
  return run;
}

// Opened before anything else is, so a file that cannot be used refuses the run and nothing is stored.
void GameRun::OpenInputAndOutputFiles() {
  try {
    if (!_options.replay.empty())
      OpenNamedBy<engine::InputReplay::FileError>(
          "--replay ", [&] { _replay = engine::InputReplay::Load(_options.replay); });
    if (!_options.record.empty()) OpenNamedBy("--record: ", [&] { _recorder.emplace(_options.record); });
    if (_options.autoplay) _autoplayer.emplace();
    if (!_options.timeline.empty())
      OpenNamedBy("--timeline: ", [&] { _timeline.emplace(_options.timeline); });
  } catch (const UsageError& e) {
    _exitCode = RefuseCommandLine(e);
  }
}

void GameRun::OpenDataAndContent() {
  _dataDir = _options.dataDir.empty() ? engine::Application::DefaultDataDir() : _options.dataDir;
  try {
    engine::Application::SetDataDir(_dataDir);
    engine::EngineLog::OpenFile(_dataDir);
    engine::Resources::SetContentRoot(_options.contentDir.empty() ? ShippedContent() : _options.contentDir);
    engine::Random::Seed(_options.seed ? *_options.seed
                                       : static_cast<uint32_t>(engine::Time::SystemTickCount()));
  } catch (const std::exception& e) {
    std::cerr << "gymkeeper: " << e.what() << "\n";
    _exitCode = 1;
  }
}

void GameRun::OpenGame() {
  // A closed terminal (SIGHUP) stops the run like SIGINT and SIGTERM do: after the frame, with its dump.
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, OnStopSignal);

  _engine = std::make_unique<engine::Engine>();
  engine::Engine& engine = *_engine;
  // Opening the window is the longest step of a start (the GL driver's libraries are loaded then), so
  // the content is read and checked, and the store opened, on a worker meanwhile. Until the worker is
  // joined this thread touches nothing of the engine; the worker touches nothing of the window.
  std::future<void> prepared = std::async(std::launch::async, [&engine, dataDir = _dataDir] {
    // Content is checked before the store opens: refused content leaves every stored byte as it was.
    PrepareGame(engine, std::nullopt, ContentCheck::Level::Playable);
    engine::PlayerPrefs::Open(dataDir);
  });
  _window = OpenWindow(_options, _whyHeadless);
  std::string contentError;
  try {
    prepared.get();
  } catch (const std::exception& e) {
    contentError = e.what();
  }
  if (!_window && !_options.screenshot.empty()) {
    _exitCode = RefuseCommandLine(UsageError("--screenshot needs a window: " + _whyHeadless));
  } else if (!contentError.empty()) {
    std::cerr << "gymkeeper: " << contentError << "\n";
    _exitCode = 1;
  } else if (!_window && !_options.headless) {
    std::cout << "gymkeeper: " << _whyHeadless << ", running headless\n";
  }
  if (_exitCode != 0) return;
#ifdef GYMKEEPER_HAS_WINDOW
  if (_window) _window->Attach(engine);
  if (_window && !_options.screenshot.empty()) _window->KeepShownFrames();
#endif
  // Both outlive the engine, which only points at them.
  if (_replay) engine::Input::SetSource(&*_replay);
  if (_autoplayer) engine::Input::SetSource(&*_autoplayer);
  if (_recorder) engine::Input::SetListener(&*_recorder);
  try {
    StartGame(engine, kLoaderSceneIndex);
  } catch (const std::exception& e) {
    std::cerr << "gymkeeper: " << e.what() << "\n";
    _exitCode = 1;
  }
}

void GameRun::HearFrame(double seconds) {
  if (_timeline) _timeline->AfterFrame(seconds);
  if (_progressLine) _progressLine->AfterFrame(seconds);
  for (const AfterFrame& hook : _afterFrame) hook(seconds);
}

void GameRun::Play() {
  if (_exitCode != 0) return;
  if (!_window) {
    _progressLine.emplace(stdout);
    PlayHeadless();
    _progressLine->Finish();
    return;
  }
  PlayWindowed();
}

void GameRun::PlayHeadless() {
  const float dt = _options.dt.value_or(kDefaultFrameTime);
  const int64_t budget = FrameBudget(_options, dt);
  for (int64_t frame = 0; (budget < 0 || frame < budget) && !gStopRequested && !_engine->quitRequested();
       ++frame) {
    _engine->Frame(dt);
    HearFrame(static_cast<double>(frame + 1) * static_cast<double>(dt));
  }
}

void GameRun::PlayWindowed() {
#ifdef GYMKEEPER_HAS_WINDOW
  // Real time unless a fixed frame time was asked for; the system's tick count follows the real clock.
  if (!_options.dt) engine::Time::SetTickClock(&engine::Time::SystemTickCount);
  _window->SetFrameLimited(!_options.noFrameLimit && !render::FrameLoop::PacedByHost());
  _dt = _options.dt.value_or(kDefaultFrameTime);
  render::FrameLoop::Run([this] { return WindowedFrame(); });
#endif
}

bool GameRun::WindowedFrame() {
#ifdef GYMKEEPER_HAS_WINDOW
  if (gStopRequested || _engine->quitRequested()) return false;
  if (_options.frames && _frame >= *_options.frames) return false;
  if (_options.seconds && _elapsed >= *_options.seconds) return false;
  if (!_window->PumpEvents()) return false;  // the window was closed: a normal end of the run
  _engine->Frame(_dt);
  _elapsed += static_cast<double>(_dt);
  HearFrame(_elapsed);
  const float measured = _window->Present();
  if (_frame == 0) LogShown("first frame");
  if (!_gymShown && gymOnScreen()) {
    _gymShown = true;
    LogShown("first gym frame");
  }
  ++_frame;
  if (!_options.dt) _dt = std::min(measured, kLongestFrameTime);
  return true;
#else
  return false;
#endif
}

bool GameRun::gymOnScreen() const {
#ifdef GYMKEEPER_HAS_WINDOW
  if (!_window || !_window->sceneShown()) return false;
  for (const engine::Scene* scene : _engine->sceneManager().LoadedScenes())
    if (scene->buildIndex() >= kFirstGymIndex) return true;
#endif
  return false;
}

int GameRun::Finish() {
  if (!_engine) return _exitCode;  // refused before anything was opened
#ifdef GYMKEEPER_HAS_WINDOW
  // Nothing is heard after the last frame: the audio device closes while the rest of the exit goes on.
  if (_window) _window->CloseAudio(*_engine);
#endif
  // After the last frame, however the run ended (frame budget, window closed, stop signal).
  if (_exitCode == 0 && !_options.dumpState.empty()) _exitCode = WriteStateDump(_options.dumpState);
#ifdef GYMKEEPER_HAS_WINDOW
  if (_exitCode == 0 && _window && !_options.screenshot.empty()) {
    std::string whyNot;
    if (!_window->SaveScreenshot(_options.screenshot, whyNot)) {
      std::cerr << "gymkeeper: screenshot: " << whyNot << "\n";
      _exitCode = 1;
    }
  }
#endif
  _engine.reset();
  if (_recorder) {
    try {
      _recorder->Finish();
    } catch (const std::exception& e) {
      std::cerr << "gymkeeper: --record: " << e.what() << "\n";
      if (_exitCode == 0) _exitCode = 1;
    }
  }
  if (_timeline) {
    try {
      _timeline->Finish();
    } catch (const std::exception& e) {
      std::cerr << "gymkeeper: --timeline: " << e.what() << "\n";
      if (_exitCode == 0) _exitCode = 1;
    }
  }
  if (engine::PlayerPrefs::IsOpen()) engine::PlayerPrefs::Save();
  engine::PlayerPrefs::Close();
  engine::EngineLog::CloseFile();
  return _exitCode;
}

}  // namespace app
