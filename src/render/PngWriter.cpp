/*
 * Encodes in memory first and opens the file only when that gave bytes, so a failed encoding
 * leaves an existing file as it was.
 */
#include "render/PngWriter.h"

#include <fstream>

#include "engine/graphics/PngEncoder.h"

namespace render {

bool PngWriter::Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba) {
  const std::vector<uint8_t> png = engine::PngEncoder::Encode(width, height, 4, rgba);
  if (png.empty()) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Flushing first lets buffered write errors show in the answer, as a failed open does.
  return static_cast<bool>(out.flush());
}

}  // namespace render
