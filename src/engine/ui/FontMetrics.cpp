#include "engine/ui/FontMetrics.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Only the metrics are read; every function stays in this file, apart from the copy ImGui links.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::ui {

namespace {

// Share of the size an average character takes when the font files are missing.
constexpr float kEstimate = 0.6f;
constexpr float kBoldEstimate = 0.66f;
// Control characters below the space have no glyph in the window's atlas.
constexpr uint32_t kFirstCodepoint = 0x20;

// The next codepoint of a UTF-8 text; a broken sequence counts as one character.
uint32_t NextCodepoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(text[k])); };
  const uint32_t first = byte(i);
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
  if (i + static_cast<size_t>(extra) >= text.size()) extra = 0;
  uint32_t codepoint = extra == 0 ? first : first & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) codepoint = (codepoint << 6) | (byte(i + static_cast<size_t>(k)) & 0x3Fu);
  i += static_cast<size_t>(extra) + 1;
  return codepoint;
}

}  // namespace

const FontMetrics& FontMetrics::Instance() {
  static const FontMetrics metrics;
  return metrics;
}

FontMetrics::FontMetrics() {
  _regular.Load((std::string(kFontDir) + kRegularFile).c_str());
  _bold.Load((std::string(kFontDir) + kBoldFile).c_str());
}

void FontMetrics::Face::Load(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  stbtt_fontinfo font;
  if (file.empty() || !stbtt_InitFont(&font, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0)))
    return;
  // Sized by the height from descent to ascent, as the window's font atlas sizes its glyphs.
  unitsPerSize = 1.0f / stbtt_ScaleForPixelHeight(&font, 1.0f);
  for (uint32_t c = kFirstCodepoint; c < advances.size(); ++c) {
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&font, static_cast<int>(c), &advance, &bearing);
    advances[c] = static_cast<float>(advance);
  }
  loaded = true;
}

float FontMetrics::Face::Advance(uint32_t codepoint) const {
  return codepoint >= kFirstCodepoint && codepoint < advances.size() ? advances[codepoint] : advances['?'];
}

float FontMetrics::Width(std::string_view text, bool bold, float size) const {
  const Face& face = bold && _bold.loaded ? _bold : _regular;
  float units = 0.0f;
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++characters) units += face.Advance(NextCodepoint(text, i));
  if (!face.loaded) return static_cast<float>(characters) * size * (bold ? kBoldEstimate : kEstimate);
  return units / face.unitsPerSize * size;
}

}  // namespace engine::ui
