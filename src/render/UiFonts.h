#pragma once

#include <memory>

#include <imgui.h>

namespace render {

// The UI's fonts rasterised into one glyph atlas: DejaVu Sans and Sans Bold, or ImGui's built-in font when
// they are not installed. Making it is plain CPU work that needs neither GL nor ImGui's context, so it can
// be done on a worker while the window and its GL context open; the UI renderer then uploads it.
struct UiFonts {
  // Loads and rasterises the fonts (a missing font is logged as a warning), then lets go of the font files.
  static std::unique_ptr<UiFonts> Load();

  ImFontAtlas atlas;
  ImFont* regular = nullptr;
  ImFont* bold = nullptr;  // null without DejaVu Sans Bold: labels then use the regular font
};

}  // namespace render
