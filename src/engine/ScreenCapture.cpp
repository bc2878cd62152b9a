#include "engine/ScreenCapture.h"

// Static: the window backend keeps its own copy of the writer without clashing with this one.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
// stb is C written for C compilers; its casts and unused helpers are its own business.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::optional<RgbImage> ScreenCapture::Capture() const {
  if (!_reader) return std::nullopt;
  return _reader();
}

std::vector<uint8_t> ScreenCapture::EncodePng(const RgbImage& image) {
  std::vector<uint8_t> png;
  const size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3;
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() < expected) return png;
  stbi_write_png_to_func(&AppendBytes, &png, image.width, image.height, 3, image.pixels.data(),
                         image.width * 3);
  return png;
}

}  // namespace engine
