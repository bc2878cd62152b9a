#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <imgui.h>

namespace engine::ui {
class Graphic;
}

namespace render {

// A UI graphic as it is about to be drawn: its rect in ImGui's pixels (y down) and its draw colour.
struct PlacedGraphic {
  const engine::ui::Graphic* graphic;
  ImVec2 min;
  ImVec2 max;
  ImU32 color;
};

// What the UI hides. A plain image (no sprite, fully filled, opaque) over the whole frame, such as the
// splash screen, paints every pixel: nothing drawn before it, the scene included, can be seen.
class UiCover {
 public:
  static bool Covers(const PlacedGraphic& placed, const ImVec2& frame);
  // The index of the topmost graphic that covers the frame, if one does.
  static std::optional<size_t> Topmost(const std::vector<PlacedGraphic>& placed, const ImVec2& frame);
};

}  // namespace render
