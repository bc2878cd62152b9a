/*
 * Fetches the screen's pixels through the plugged-in reader and passes images to PngEncoder.
 */
#include "engine/graphics/ScreenCapture.h"

#include "engine/graphics/PngEncoder.h"

namespace engine {

std::optional<RgbImage> ScreenCapture::Capture() const {
  // Calling an empty std::function would throw.
  if (!_reader) return std::nullopt;
  return _reader();
}

std::vector<uint8_t> ScreenCapture::EncodePng(const RgbImage& image) {
  return PngEncoder::Encode(image.width, image.height, 3, image.pixels);
}

}  // namespace engine
