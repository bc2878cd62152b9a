// Only builds that have the window backend rasterise the UI's fonts.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "engine/ui/FontMetrics.h"
#include "render/UiFonts.h"

namespace {

// Labels are fitted headless with FontMetrics and drawn with the window's font atlas: the two must agree
// on every width, or a label fitted to its box would overflow it in the window.
TEST(UiFontMetrics, TheHeadlessWidthsAreTheWindowsWidths) {
  const engine::ui::FontMetrics& metrics = engine::ui::FontMetrics::Instance();
  if (!metrics.fromFontFiles()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const std::unique_ptr<render::UiFonts> fonts = render::UiFonts::Load();
  ASSERT_NE(fonts->bold, nullptr);
  for (const bool bold : {false, true}) {
    ImFont& font = bold ? *fonts->bold : *fonts->regular;
    for (const std::string text : {"Seaside Fitness", "Not enough cash", "You are here", "Lvl 2 $360",
                                   "Kraftsportzentrum Nord", "caf\xc3\xa9 & \xc3\x9c"}) {
      for (const float size : {26.0f, 52.0f, 72.0f}) {
        const float window =
            font.CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
        EXPECT_NEAR(metrics.Width(text, bold, size), window, window * 1e-3f)
            << text << (bold ? " bold" : "") << " at " << size;
      }
    }
  }
}

// The font files are dropped once rasterised: the atlas still counts as built (ImGui's frame asserts it)
// and holds every glyph and its pixels, so nothing ever needs to rasterise them again. Its texture is only
// as tall as the glyphs.
TEST(UiFontMetrics, TheAtlasKeepsItsGlyphsWithoutTheFontFiles) {
  if (!engine::ui::FontMetrics::Instance().fromFontFiles()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const std::unique_ptr<render::UiFonts> fonts = render::UiFonts::Load();
  ASSERT_FALSE(fonts->atlas.ConfigData.empty());
  for (const ImFontConfig& config : fonts->atlas.ConfigData) EXPECT_EQ(config.FontData, nullptr);
  EXPECT_TRUE(fonts->atlas.IsBuilt());
  EXPECT_NE(fonts->atlas.TexPixelsAlpha8, nullptr);
  float lowest = 0.0f;  // the bottom edge of the lowest glyph, as a share of the atlas' height
  for (const ImFont* font : {fonts->regular, fonts->bold})
    for (const ImFontGlyph& glyph : font->Glyphs) lowest = std::max(lowest, glyph.V1);
  EXPECT_GT(lowest * static_cast<float>(fonts->atlas.TexHeight),
            static_cast<float>(fonts->atlas.TexHeight - 4))
      << "the atlas is no taller than its glyphs: " << fonts->atlas.TexHeight << " rows";
  for (const ImFont* font : {fonts->regular, fonts->bold})
    for (const ImWchar c : {ImWchar('A'), ImWchar('$'), ImWchar(0xE9)})
      EXPECT_NE(font->FindGlyphNoFallback(c), nullptr);
}

}  // namespace

#endif  // GYMKEEPER_HAS_WINDOW
