#include "render/UiFonts.h"

#include <filesystem>
#include <string>

#include "engine/log/EngineLog.h"
#include "engine/ui/FontMetrics.h"

namespace render {

namespace {

// Glyphs are rasterised once at this size and scaled for every label size.
constexpr float kFontAtlasSize = 64.0f;

ImFont* LoadFont(ImFontAtlas& atlas, const char* file) {
  const std::string path = std::string(engine::ui::FontMetrics::kFontDir) + file;
  if (!std::filesystem::exists(path)) {
    engine::EngineLog::Warning(std::string("ui: font ") + path + " is missing; labels use the built-in font");
    return nullptr;
  }
  ImFontConfig config;
  config.OversampleH = 2;
  config.OversampleV = 1;
  return atlas.AddFontFromFileTTF(path.c_str(), kFontAtlasSize, &config);
}

}  // namespace

std::unique_ptr<UiFonts> UiFonts::Load() {
  auto fonts = std::make_unique<UiFonts>();
  fonts->regular = LoadFont(fonts->atlas, engine::ui::FontMetrics::kRegularFile);
  fonts->bold = LoadFont(fonts->atlas, engine::ui::FontMetrics::kBoldFile);
  if (!fonts->regular) fonts->regular = fonts->atlas.AddFontDefault();
  // Rasterises now, on the calling thread; one byte a texel is all the glyphs need.
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  // As tall as the glyphs need: rounded up to a power of two, DejaVu's two faces would take 1024x2048
  // texels for the 1024x1030 they fill. GL takes any height, and the glyphs sample the same texels.
  fonts->atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  fonts->atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  // The glyphs are in the atlas now; the font files (1.4 MB of them) are never read again: the atlas is
  // never rebuilt, and ImGui's own ClearInputData would also forget which pixels are its line textures.
  for (ImFontConfig& config : fonts->atlas.ConfigData) {
    if (config.FontDataOwnedByAtlas) IM_FREE(config.FontData);
    config.FontData = nullptr;
    config.FontDataSize = 0;
  }
  return fonts;
}

}  // namespace render
