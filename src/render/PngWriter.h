#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace render {

// Writes RGBA pixels (top row first) as a PNG file.
class PngWriter {
 public:
  // False when the file cannot be written.
  static bool Write(const std::filesystem::path& file, int width, int height,
                    const std::vector<uint8_t>& rgba);
};

}  // namespace render
