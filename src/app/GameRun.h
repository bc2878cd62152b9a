#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProgressLine.h"
#include "app/Timeline.h"
#include "app/autoplay/AutoplayPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"

namespace engine {
class Engine;
}

#ifdef GYMKEEPER_HAS_WINDOW
namespace render {
class WindowBackend;
}
#endif

namespace app {

// One run of the game, from the command line's options to the exit code: Start opens everything, Play runs
// the frames, Finish writes what was asked for after the last one and closes. The run lives on the heap, so
// a frame loop that outlives the call that started it (the browser's: its frames are the page's animation
// frames) still finds everything the frames use.
class GameRun {
 public:
#ifdef GYMKEEPER_HAS_WINDOW
  using Backend = render::WindowBackend;
#else
  // This build has no window: a stand-in so the run reads the same either way.
  struct Backend {};
#endif
  // Hears the simulated time after every frame.
  using AfterFrame = std::function<void(double seconds)>;

  // Opens the input files, the data dir, the content, the store and the window, and loads the first scene.
  // Never null: a start that was refused has a non-zero exitCode() and plays no frame.
  static std::unique_ptr<GameRun> Start(const Options& options);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Runs frames until the budget is spent, the window closes or a stop signal comes. In the browser the
  // page goes on showing frames after this returns control to it, and this never returns.
  void Play();
  // After the last frame, however the run ended: the state dump, the screenshot, then the input files,
  // the store and the log are closed. Returns the process exit code.
  int Finish();

  int exitCode() const {
    return _exitCode;
  }
  // Also heard after every frame, after the timeline and the progress line.
  void AddAfterFrame(AfterFrame hook) {
    _afterFrame.push_back(std::move(hook));
  }
  engine::Engine* engine() const {
    return _engine.get();
  }
  Backend* window() const {
    return _window.get();
  }
  // The window shows a gym (not the loader's splash, not the main scene still loading it). The first such
  // frame is the end of the start-up, as a player sees it.
  bool gymOnScreen() const;

 private:
  explicit GameRun(const Options& options);
  // The steps of Start; each sets exitCode on a refusal.
  void OpenInputAndOutputFiles();
  void OpenDataAndContent();
  void OpenGame();
  void PlayHeadless();
  void PlayWindowed();
  // One windowed frame; false once the run ends.
  bool WindowedFrame();
  void HearFrame(double seconds);

  Options _options;
  std::filesystem::path _dataDir;
  std::optional<engine::InputReplay> _replay;
  std::optional<engine::InputRecorder> _recorder;
  std::optional<AutoplayPlayer> _autoplayer;
  std::optional<Timeline> _timeline;
  std::optional<ProgressLine> _progressLine;
  std::vector<AfterFrame> _afterFrame;
  // Declared before the engine so it outlives it: the engine's services draw and play through it.
  std::unique_ptr<Backend> _window;
  std::unique_ptr<engine::Engine> _engine;
  std::string _whyHeadless;
  int _exitCode = 0;
  // The windowed loop's clock.
  int64_t _frame = 0;
  bool _gymShown = false;
  float _dt = 0.0f;
  double _elapsed = 0.0;
};

}  // namespace app
