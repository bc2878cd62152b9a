#include "engine/graphics/PngEncoder.h"

// Static: this file is the program's one user of the writer, and keeps it to itself.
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

std::vector<uint8_t> PngEncoder::Encode(int width, int height, int channels,
                                        const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> png;
  if (width <= 0 || height <= 0 || channels < 1 || channels > 4) return png;
  const size_t expected =
      static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels);
  if (pixels.size() < expected) return png;
  stbi_write_png_to_func(&AppendBytes, &png, width, height, channels, pixels.data(), width * channels);
  return png;
}

}  // namespace engine
