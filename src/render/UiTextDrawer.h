#pragma once

#include <string>
#include <vector>

#include <imgui.h>

#include "engine/ui/Text.h"

namespace render {

// Lays out and draws a UI label: its text and inline sprites flow left to right, break between words to
// fit the rect's width (a word wider than the rect stays whole) and at line breaks, and the block is
// aligned in the rect as the label asks. Coordinates are ImGui's: pixels, y down.
class UiTextDrawer {
 public:
  UiTextDrawer(ImFont* regular, ImFont* bold) : _regular(regular), _bold(bold) {}

  void Draw(ImDrawList& list, const engine::ui::Text& text, const ImVec2& min, const ImVec2& max,
            float pixelSize, ImU32 color);

 private:
  struct Piece {
    enum class Kind { Word, Space, Break, Sprite } kind;
    std::string text;  // Word and Space
    const engine::ui::TextRun* sprite = nullptr;
    float width = 0.0f;
  };
  struct Line {
    size_t first = 0;
    size_t last = 0;  // one past
    float width = 0.0f;
  };

  void Split(const engine::ui::Text& text, ImFont& font, float pixelSize);
  void Wrap(float maxWidth);

  ImFont* _regular;
  ImFont* _bold;
  std::vector<Piece> _pieces;
  std::vector<Line> _lines;
};

}  // namespace render
