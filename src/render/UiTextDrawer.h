#pragma once

#include <imgui.h>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace render {

// Draws a UI label as engine::ui::TextLayout flows it in the rect, measured with the font it is drawn
// in, and aligned in the rect as the label asks. Coordinates are ImGui's: pixels, y down.
class UiTextDrawer {
 public:
  UiTextDrawer(ImFont* regular, ImFont* bold) : _regular(regular), _bold(bold) {}

  void Draw(ImDrawList& list, const engine::ui::Text& text, const ImVec2& min, const ImVec2& max,
            float pixelSize, ImU32 color);

 private:
  ImFont* _regular;
  ImFont* _bold;
  engine::ui::TextLayout _layout;
};

}  // namespace render
