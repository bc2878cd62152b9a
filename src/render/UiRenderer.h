#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <imgui.h>

#include "render/UiCover.h"
#include "render/UiDrawListRenderer.h"
#include "render/UiFonts.h"
#include "render/UiTextDrawer.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace render {

// Draws the engine's UI elements (canvases in UiSystem's order, each graphic with its draw colour) through
// Dear ImGui's background draw list: ImGui is only the drawing layer here, none of its widgets are used.
// Fonts are DejaVu Sans and Sans Bold; screen points become ImGui pixels (y down).
class UiRenderer {
 public:
  // Takes the fonts (made beforehand, on any thread) and uploads their atlas; needs the GL context current.
  explicit UiRenderer(std::unique_ptr<UiFonts> fonts);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Lays out this frame's UI for a frame of that size. True when an opaque panel covers the whole frame
  // (a splash screen): then nothing under it can be seen, and what is under it in the UI is left out.
  bool Build(int width, int height, float deltaTime);
  // Draws what Build laid out into the currently bound framebuffer, over what is there.
  void Render();
  // Draw calls the last Render issued.
  size_t lastDrawCallCount() const { return _lastDrawCalls; }

 private:
  // The fonts' atlas as a one-channel texture, the draw lists' texture for glyphs and shapes alike.
  void UploadFontAtlas();
  void DrawImage(ImDrawList& list, const engine::ui::Image& image, const ImVec2& min, const ImVec2& max,
                 ImU32 color);
  void DrawGraphic(ImDrawList& list, const PlacedGraphic& placed);

  // Outlives ImGui's context, which only borrows its atlas.
  std::unique_ptr<UiFonts> _fonts;
  std::unique_ptr<UiDrawListRenderer> _drawLists;
  unsigned int _fontTexture = 0;
  std::unique_ptr<UiTextDrawer> _text;
  std::set<std::string> _unknownSprites;
  std::vector<PlacedGraphic> _placed;
  size_t _lastDrawCalls = 0;
};

}  // namespace render
