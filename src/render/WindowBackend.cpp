#include "render/WindowBackend.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <future>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/log/EngineLog.h"
#include "render/GlApi.h"
#include "render/MixerAudioOutput.h"
#include "render/PngWriter.h"
#include "render/RenderHook.h"
#include "render/SceneRenderer.h"
#include "render/SynthSounds.h"
#include "render/UiFonts.h"
#include "render/UiRenderer.h"

namespace render {

namespace {

// The gym loaded behind the splash: its files were parsed and its nodes built, and what that freed in the
// middle of the heap would stay with the process. Handed back to the system before the first frame that
// shows the gym makes its buffers, it is not counted twice at the peak.
void ReturnFreedHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(std::string& whyNot, int width, int height) {
  if (!GlWindow::InitVideo(whyNot)) return nullptr;
  // The fonts are rasterised on a worker while the window and its GL context open.
  std::future<std::unique_ptr<UiFonts>> fonts = std::async(std::launch::async, &UiFonts::Load);
  std::unique_ptr<WindowBackend> backend(new WindowBackend());
  // A window opened at a size drawn with one sample a pixel gets a depth buffer, to draw the gym straight
  // into it; at a multisampled size the gym is drawn offscreen and the 2 MB of a 540x960 depth would go
  // unused (the splash before it draws no depth either way).
  const bool depth = RenderTarget::SamplesFor(width, height) == 1;
  if (!backend->_window.Open(engine::Application::ProductName(), width, height, depth, whyNot)) {
    backend.reset();
    SDL_Quit();
    return nullptr;
  }
  backend->_scene = std::make_unique<SceneRenderer>();
  backend->_ui = std::make_unique<UiRenderer>(fonts.get());
  // Both renderers have made their shader programs: the game compiles none after this.
  GlApi::ReleaseShaderCompiler();
  backend->_pacer.Restart();
  return backend;
}

WindowBackend::~WindowBackend() {
  // GL objects go before the context that owns them.
  _ui.reset();
  _scene.reset();
  _target.reset();
  _window.Close();
  if (_audioClosed.valid()) _audioClosed.wait();
  SDL_Quit();
}

void WindowBackend::Attach(engine::Engine& engine) {
  engine::Application::SetTargetFrameRate(kFrameRate);
  engine::Application::SetVSyncCount(0);
  engine::Application::SetRunInBackground(true);
  SyncScreenSize();
  engine.Service<RenderHook>().render = [this] { RenderFrame(); };
  // Error reports capture the screen: the frame drawn last, as RGB.
  engine.Service<engine::ScreenCapture>().SetReader([this]() -> std::optional<engine::RgbImage> {
    const std::vector<uint8_t> rgba = LastFramePixels();
    if (rgba.empty()) return std::nullopt;
    engine::RgbImage image{_target->width(), _target->height(), {}};
    image.pixels.reserve(rgba.size() / 4 * 3);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
      image.pixels.insert(image.pixels.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return image;
  });

  std::string whyNot;
  std::unique_ptr<MixerAudioOutput> audio = MixerAudioOutput::Open(whyNot);
  if (!audio) {
    engine::EngineLog::Warning("audio: no output device (" + whyNot + "); sounds are not heard");
    return;
  }
  // The made sounds are playable by name even when no clip list names them.
  engine.Guarded([&] {
    auto& library = engine.Service<engine::AudioClipLibrary>();
    for (const std::string_view name : SynthSounds::Names()) {
      if (library.FindByName(name)) continue;
      engine::AudioClip clip;
      clip.name = std::string(name);
      clip.length = audio->LengthOf(clip.name);
      library.Add(std::move(clip));
    }
  });
  engine.Service<engine::AudioSystem>().SetOutput(std::move(audio));
}

void WindowBackend::CloseAudio(engine::Engine& engine) {
  auto& audio = engine.Service<engine::AudioSystem>();
  if (!dynamic_cast<MixerAudioOutput*>(&audio.output()) || _audioClosed.valid()) return;
  std::unique_ptr<engine::AudioOutput> output = audio.SetOutput(std::make_unique<engine::AudioRecorder>());
  _audioClosed = MixerAudioOutput::CloseOnWorker(
      std::unique_ptr<MixerAudioOutput>(static_cast<MixerAudioOutput*>(output.release())));
}

void WindowBackend::SyncScreenSize() {
  const glm::ivec2 size =
      _fixedRenderSize ? glm::ivec2(_target->width(), _target->height()) : _window.DrawableSize();
  if (size.x > 0 && size.y > 0) engine::Application::SetScreenSize(size.x, size.y);
}

bool WindowBackend::PumpEvents() {
  bool open = true;
  SDL_Event event;
  const glm::ivec2 windowSize = _window.WindowSize();
  const glm::ivec2 drawableSize = _window.DrawableSize();
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (engine::Engine::HasCurrent()) _pause.Handle(event.window, engine::Engine::Current());
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
          _window.ToggleFullscreen();
          break;
        }
        _input.Handle(event, windowSize, drawableSize);
        break;
      default:
        _input.Handle(event, windowSize, drawableSize);
        break;
    }
  }
  SyncScreenSize();
  return open;
}

void WindowBackend::SetRenderSize(int width, int height, int samples) {
  _fixedRenderSize = true;
  _target->Resize(width, height,
                  samples == kSamplesForSize ? RenderTarget::SamplesFor(width, height) : samples);
  SyncScreenSize();
}

bool WindowBackend::SetWindowSize(int width, int height) {
  _fixedRenderSize = false;
  _window.SetSize(width, height);
  // The display applies the size asynchronously; a second is plenty for a virtual one.
  for (int attempt = 0; attempt < 100 && _window.DrawableSize() != glm::ivec2(width, height); ++attempt) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  SyncScreenSize();
  return _window.DrawableSize() == glm::ivec2(width, height);
}

size_t WindowBackend::lastMeshCount() const {
  return _scene->lastMeshCount();
}

size_t WindowBackend::lastDrawCallCount() const {
  return _scene->lastDrawCallCount() + _ui->lastDrawCallCount();
}

void WindowBackend::RenderFrame() {
  const glm::ivec2 size =
      glm::max(_fixedRenderSize ? glm::ivec2(_target->width(), _target->height()) : _window.DrawableSize(),
               glm::ivec2(1));
  const int width = size.x;
  const int height = size.y;
  // Behind a full-screen opaque panel (the splash) the scene cannot be seen: it is not drawn at all then,
  // and the panel overwrites every pixel of the last frame.
  const bool covered = _ui->Build(width, height, _lastDelta);
  // Once the gym's camera is there, still behind the loader, one frame draws a stand-in for the scene
  // through the target the scene will be drawn into: the driver's first-use work (buffers, shader
  // variants) falls there instead of on the frame that first shows the gym.
  const bool warmUp = covered && !_sceneWarm && engine::Camera::main() != nullptr;
  const bool firstSceneTarget = !_sceneWarm && (warmUp || !covered);
  _sceneWarm = _sceneWarm || warmUp || !covered;
  _sceneShown = _sceneShown || !covered;
  if (!_fixedRenderSize) {
    // The multisampled buffers are made for the warm-up (or the first frame that shows the scene), so
    // the splash at the start does not wait for them; kept from then on, so later full-screen panels
    // cost no reallocation. Just before, the heap that loading the gym freed goes back to the system.
    if (firstSceneTarget) ReturnFreedHeap();
    const int samples = _sceneWarm ? RenderTarget::SamplesFor(width, height) : 1;
    // At the window's size the frame is the window's: the multisampled bands resolve into it, and one
    // sample a pixel is drawn straight into it where the window has the depth the gym needs (a window
    // resized from a multisampled size has none).
    if (samples > 1 || !_sceneWarm || _window.hasDepth())
      _target->UseWindow(width, height, samples);
    else
      _target->Resize(width, height, samples);
  }
  if (warmUp) {
    _scene->PrepareWarmUp(height, _target->bands(), _target->bandHeight());
    DrawSceneBands();
  } else if (covered) {
    _scene->Skip();
  } else {
    _scene->Prepare(width, height, _target->bands(), _target->bandHeight());
    DrawSceneBands();
  }
  // The UI smooths its own edges: it is drawn over the resolved frame, one sample a pixel.
  _target->BindResolved();
  _ui->Render();
  _drewFrame = true;
  _frameShown = false;
}

void WindowBackend::DrawSceneBands() {
  for (int band = 0; band < _target->bands(); ++band) {
    _target->BindBand(band);
    _scene->Render(band);
    _target->ResolveBand(band);
  }
}

float WindowBackend::Present() {
  if (_drewFrame) {
    if (_keepShownFrames && _target->drawsIntoWindow())
      _shownFrame = _target->ReadPixels();
    else if (!_shownFrame.empty())
      _shownFrame = {};
    const glm::ivec2 size = _window.DrawableSize();
    _target->BlitToWindow(size.x, size.y);
  }
  // Paced, the swap must take the same time every frame to land on the grid: the drawing, however long,
  // is done before the wait. Unlimited (and in the browser) nothing waits for it.
  if (_pacer.limited()) _window.FinishDrawing();
  _pacer.WaitToShow();
  _window.Swap();
  _lastDelta = _pacer.Shown();
  _frameShown = true;
  return _lastDelta;
}

std::vector<uint8_t> WindowBackend::LastFramePixels() const {
  if (!_drewFrame) return {};
  // Drawn into the window, the frame is in its back buffer until it is shown (error reports capture it
  // at the end of the frame, before that), and only in the copy kept then (when asked) after.
  if (!_target->drawsIntoWindow() || !_frameShown) return _target->ReadPixels();
  return _shownFrame;
}

bool WindowBackend::SaveScreenshot(const std::filesystem::path& file, std::string& whyNot) const {
  std::vector<uint8_t> pixels = LastFramePixels();
  if (pixels.empty()) {
    whyNot = _drewFrame ? "the frame shown was not kept" : "no frame was drawn";
    return false;
  }
  // The picture is opaque whatever alpha blending left in the buffer.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  if (!PngWriter::Write(file, _target->width(), _target->height(), pixels)) {
    whyNot = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace render
