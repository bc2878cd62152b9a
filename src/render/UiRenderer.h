#pragma once

#include <memory>
#include <set>
#include <string>

#include <imgui.h>

#include "render/UiTextDrawer.h"

namespace engine::ui {
class Image;
}

namespace render {

// Draws the engine's UI elements (canvases in UiSystem's order, each graphic with its draw colour) through
// Dear ImGui's background draw list: ImGui is only the drawing layer here, none of its widgets are used.
// Fonts are DejaVu Sans and Sans Bold; screen points become ImGui pixels (y down).
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Into the currently bound framebuffer, over what is there.
  void Draw(int width, int height, float deltaTime);

 private:
  void DrawImage(ImDrawList& list, const engine::ui::Image& image, const ImVec2& min, const ImVec2& max,
                 ImU32 color);

  ImFont* _regular = nullptr;
  ImFont* _bold = nullptr;
  std::unique_ptr<UiTextDrawer> _text;
  std::set<std::string> _unknownSprites;
};

}  // namespace render
