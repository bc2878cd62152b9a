/*
 * Flows a label into its rectangle and draws it piece by piece. The layout wraps the text using
 * widths measured in the very font and size that draw it, so the measured and drawn positions
 * agree. Alignment then fixes the block's top and each line's left edge, and a pen x advances by
 * each piece's width.
 */
#include "render/UiTextDrawer.h"

#include <cfloat>

#include "render/UiSprites.h"

namespace render {

namespace {
using Layout = engine::ui::TextLayout;
using Piece = Layout::Piece;

float TextWidth(ImFont& font, float size, std::string_view text) {
  return font.CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}
}  // namespace

void UiTextDrawer::Draw(ImDrawList& list, const engine::ui::Text& text, const ImVec2& min, const ImVec2& max,
                        float pixelSize, ImU32 color) {
  // A bold label falls back to the regular font when no bold one was given.
  ImFont* font = text.bold && _bold ? _bold : _regular;
  if (!font || pixelSize <= 0.5f || text.runs().empty()) return;
  _layout.Build(text, pixelSize, max.x - min.x,
                [&](std::string_view characters) { return TextWidth(*font, pixelSize, characters); });

  // The value counts row by row, three columns to a row: 5 gives column 2 and row 1, right and
  // middle.
  const int align = static_cast<int>(text.alignment);
  const int column = align % 3;  // left, centre, right
  const int row = align / 3;     // top, middle, bottom
  const float lineHeight = pixelSize * Layout::kLineSpacing;
  const float blockHeight = _layout.height();
  float y = min.y;
  if (row == 1) y = (min.y + max.y - blockHeight) * 0.5f;
  if (row == 2) y = max.y - blockHeight;
  // The font's line box is a little taller than its size: centre the glyphs in each line.
  const float glyphTop = (lineHeight - pixelSize) * 0.5f;

  for (const Layout::Line& line : _layout.lines()) {
    float x = min.x;
    if (column == 1) x = (min.x + max.x - line.width) * 0.5f;
    if (column == 2) x = max.x - line.width;
    bool leading = true;
    for (size_t i = line.first; i < line.last; ++i) {
      const Piece& piece = _layout.pieces()[i];
      // Skipped before x advances, so leading spaces do not push the first word off the aligned
      // edge.
      if (piece.kind == Piece::Kind::Space && leading) continue;
      leading = false;
      if (piece.kind == Piece::Kind::Word) {
        list.AddText(font, pixelSize, ImVec2(x, y + glyphTop), color, piece.text.data(),
                     piece.text.data() + piece.text.size());
      } else if (piece.kind == Piece::Kind::Sprite) {
        const float h = pixelSize * Layout::kSpriteHeight;
        const ImVec2 boxMin(x + (piece.width - h) * 0.5f, y + (lineHeight - h) * 0.5f);
        const ImVec2 boxMax(boxMin.x + h, boxMin.y + h);
        const std::string& name = piece.sprite->name.empty() ? piece.sprite->sprite : piece.sprite->name;
        // An unnamed sprite comes from the default sheet: the cash icon.
        const ImU32 tint = IM_COL32(255, 255, 255, (color >> IM_COL32_A_SHIFT) & 0xFF);
        // A name UiSprites does not know also becomes the cash icon. The tint is white with the
        // label's alpha, so sprites keep their own colours yet fade with the text.
        if (name.empty() || !UiSprites::Draw(list, name, piece.sprite->index, boxMin, boxMax, tint))
          UiSprites::CashIcon(list, boxMin, boxMax, tint);
      }
      x += piece.width;
    }
    y += lineHeight;
  }
}

}  // namespace render
