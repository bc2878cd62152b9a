#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FramePacer.h"
#include "render/GlWindow.h"
#include "render/InputBridge.h"
#include "render/RenderTarget.h"
#include "render/WindowPause.h"

namespace engine {
class Engine;
}

namespace render {

class SceneRenderer;
class UiRenderer;

// Everything a windowed run adds to the engine: the window, drawing the scene and the UI in the render
// phase, input events, real audio output, frame pacing and the screenshot of the last frame.
class WindowBackend {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr int kFrameRate = 60;
  // Asks SetRenderSize for the samples the game draws that size with (RenderTarget::SamplesFor).
  static constexpr int kSamplesForSize = 0;

  // Opens the window; nullptr with the reason when there is no display (or no OpenGL 3.3 on it). Touches no
  // engine state (the game's content may be loading on another thread meanwhile); Attach does that.
  static std::unique_ptr<WindowBackend> Open(std::string& whyNot, int width = kDefaultWidth,
                                             int height = kDefaultHeight);
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // Hooks into the engine: draws in its render phase, sets the screen size, plays sound through the mixer
  // (or leaves the headless recorder when there is no audio device). The backend must outlive the engine.
  void Attach(engine::Engine& engine);

  // Takes the mixer out of the engine (which goes on into the silent recorder) and closes it on a worker,
  // so the end of a run does not wait for the audio device; the destructor joins that worker before SDL
  // quits. Called once the last frame is shown and nothing more will be heard.
  void CloseAudio(engine::Engine& engine);

  // Hands the window's events to the engine's input, and its hiding and showing to the engine's pause.
  // False once the window was closed.
  bool PumpEvents();
  // Shows the frame drawn in the render phase when it is due (60 a second): its drawing is finished first,
  // then the wait, then the swap, so that uneven drawing does not reach the screen unevenly. Returns the
  // seconds since the previous frame was shown.
  float Present();
  // Off, frames are shown as soon as they are drawn, without waiting (to measure the frame work).
  void SetFrameLimited(bool limited) { _pacer.SetLimited(limited); }

  // Keeps a copy of every frame as it is shown, for SaveScreenshot: a frame drawn straight into the window
  // is gone from its back buffer once shown. Costs a read of the frame each time, so only when asked.
  void KeepShownFrames() { _keepShownFrames = true; }
  // The last frame drawn, as a PNG of the window's size. False with the reason when it cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file, std::string& whyNot) const;

  // Draws one frame of the current engine's scenes and UI into the offscreen target, as the render phase
  // does (benchmarks time this).
  void RenderFrame();
  // Sizes the offscreen target independently of the window (benchmarks render 1080x1920 in a small one).
  void SetRenderSize(int width, int height, int samples = kSamplesForSize);
  // Resizes the window and draws at the window's size again, as the game does (benchmarks run the game
  // in a phone-sized window). False when the display did not give the window that size.
  bool SetWindowSize(int width, int height);
  // A frame has shown the scene (not only a full-screen panel over it, as the splash at the start is).
  bool sceneShown() const { return _sceneShown; }
  // Meshes the last frame drew.
  size_t lastMeshCount() const;
  // Draw calls of the last frame, scene and UI.
  size_t lastDrawCallCount() const;

 private:
  WindowBackend() = default;
  void SyncScreenSize();
  // Draws what the scene renderer prepared into the target, band by band.
  void DrawSceneBands();
  // RGBA rows of the last frame drawn, top row first; empty when none was drawn, or when it was drawn into
  // the window, has been shown and was not kept.
  std::vector<uint8_t> LastFramePixels() const;

  GlWindow _window;
  std::unique_ptr<RenderTarget> _target = std::make_unique<RenderTarget>();
  InputBridge _input;
  WindowPause _pause;
  std::unique_ptr<SceneRenderer> _scene;
  std::unique_ptr<UiRenderer> _ui;
  bool _fixedRenderSize = false;
  bool _drewFrame = false;
  bool _sceneShown = false;
  bool _sceneWarm = false;   // the scene's drawing was warmed up behind the loader, or has been shown
  bool _frameShown = false;  // Present has shown the frame drawn last
  bool _keepShownFrames = false;
  // The last frame shown, when it was drawn into the window and KeepShownFrames asked for it.
  std::vector<uint8_t> _shownFrame;
  engine::FramePacer _pacer{kFrameRate};
  float _lastDelta = 0.0f;
  std::future<void> _audioClosed;  // valid while the mixer is being closed on a worker
};

}  // namespace render
