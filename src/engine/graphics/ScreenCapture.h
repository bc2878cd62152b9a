#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

// 24-bit RGB pixels, top row first.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// Captures what the screen shows. The window backend plugs in the reader of its last drawn frame; a
// headless engine has none, so nothing can be captured there. One per engine
// (Engine::Service<ScreenCapture>()).
class ScreenCapture : public EngineService {
 public:
  using Reader = std::function<std::optional<RgbImage>()>;

  void SetReader(Reader reader) { _reader = std::move(reader); }
  bool canCapture() const { return static_cast<bool>(_reader); }
  // The screen's pixels, or nothing when there is no screen (or nothing was drawn yet).
  std::optional<RgbImage> Capture() const;

  // The image as PNG bytes (empty when the image holds no pixels).
  static std::vector<uint8_t> EncodePng(const RgbImage& image);

  void OnPhase(FramePhase) override {}

 private:
  Reader _reader;
};

}  // namespace engine
