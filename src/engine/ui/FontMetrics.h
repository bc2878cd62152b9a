#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine::ui {

// How wide text is in the UI's fonts, DejaVu Sans and Sans Bold: the advances read from the font files
// (with stb_truetype, the rasteriser the window's fonts come from), so a label is laid out the same
// headless as in a window. Widths grow linearly with the size, as the window's scaled glyphs do. Without
// the font files an estimate stands in, and the window then draws with its built-in font anyway. Like the
// window's atlas, it knows Latin and its supplement (U+0020 to U+00FF); any other character is as wide as
// the "?" the window draws for it.
class FontMetrics {
 public:
  // The folder of the fonts, which the window's font atlas loads too.
  static constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
  static constexpr const char* kRegularFile = "DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

  // Loaded on first use, once per process.
  static const FontMetrics& Instance();

  // The width of text (UTF-8, one line) at a font size, in the size's units.
  float Width(std::string_view text, bool bold, float size) const;
  bool fromFontFiles() const { return _regular.loaded; }

 private:
  struct Face {
    bool loaded = false;
    float unitsPerSize = 0.0f;          // font units per unit of size (the font's ascent minus descent)
    std::array<float, 256> advances{};  // font units, by codepoint
    void Load(const char* path);
    float Advance(uint32_t codepoint) const;
  };

  FontMetrics();

  Face _regular;
  Face _bold;
};

}  // namespace engine::ui
