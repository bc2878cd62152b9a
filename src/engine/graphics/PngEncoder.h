#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// PNG bytes of 8-bit pixels, top row first: the screenshot of a run and the picture an error report
// sends both come through here.
class PngEncoder {
 public:
  // channels: 3 for RGB, 4 for RGBA. Empty when the pixels do not fill width x height.
  static std::vector<uint8_t> Encode(int width, int height, int channels, const std::vector<uint8_t>& pixels);
};

}  // namespace engine
