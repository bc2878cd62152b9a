/*
 * Turns a label into ImGui draw calls in three passes that share two member buffers. Draw has
 * Split cut the runs into measured pieces, has Wrap group them into lines held as index ranges
 * over the pieces, then walks those lines to place glyphs and sprites. The order matters: Wrap
 * reads what Split left, and each clears its own buffer first, so nothing carries over between
 * labels.
 */
#include "render/UiTextDrawer.h"

#include <cfloat>

#include "render/UiSprites.h"

namespace render {

namespace {
constexpr float kLineSpacing = 1.15f;
constexpr float kSpriteWidth = 1.0f;  // of the font size
constexpr float kSpriteHeight = 0.9f;

float TextWidth(ImFont& font, float size, const std::string& text) {
  // FLT_MAX and 0 turn off ImGui's own width limit and wrapping, as Wrap decides the breaks.
  return font.CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}
}  // namespace

void UiTextDrawer::Split(const engine::ui::Text& text, ImFont& font, float pixelSize) {
  _pieces.clear();
  for (const engine::ui::TextRun& run : text.runs()) {
    if (run.kind == engine::ui::TextRun::Kind::Sprite) {
      // Points at the run instead of copying it, so the piece is good only while the text being
      // drawn lives.
      _pieces.push_back({Piece::Kind::Sprite, {}, &run, pixelSize * kSpriteWidth});
      continue;
    }
    size_t i = 0;
    const std::string& s = run.text;
    while (i < s.size()) {
      if (s[i] == '\n') {
        _pieces.push_back({Piece::Kind::Break, {}, nullptr, 0.0f});
        ++i;
        continue;
      }
      const bool space = s[i] == ' ';
      // Takes the longest stretch of only spaces or only other characters, so several spaces in a
      // row become one piece with their summed width.
      size_t j = i;
      while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
      std::string part = s.substr(i, j - i);
      const float width = TextWidth(font, pixelSize, part);
      _pieces.push_back({space ? Piece::Kind::Space : Piece::Kind::Word, std::move(part), nullptr, width});
      i = j;
    }
  }
}

void UiTextDrawer::Wrap(float maxWidth) {
  _lines.clear();
  Line line;
  // Spaces count only between words: leading ones are not drawn, trailing ones would push a line off centre.
  float pending = 0.0f;
  for (size_t i = 0; i < _pieces.size(); ++i) {
    const Piece& piece = _pieces[i];
    if (piece.kind == Piece::Kind::Break) {
      line.last = i;
      _lines.push_back(line);
      line = {i + 1, i + 1, 0.0f};
      pending = 0.0f;
    } else if (piece.kind == Piece::Kind::Space) {
      if (line.width > 0.0f) pending += piece.width;
    } else {
      // With 100 to fill, 60 used and a pending space of 5, a word of 35 still fits; one of 36
      // makes 101, over 100.5, and opens the next line without the space. The width > 0 test keeps
      // an oversized first word from leaving an empty line above it.
      if (line.width > 0.0f && line.width + pending + piece.width > maxWidth + 0.5f) {
        line.last = i;
        _lines.push_back(line);
        line = {i, i, 0.0f};
        pending = 0.0f;
      }
      line.width += pending + piece.width;
      pending = 0.0f;
    }
  }
  // Closed whatever it holds, so a text ending in a line break gets one more, empty line in the
  // block's height.
  line.last = _pieces.size();
  _lines.push_back(line);
}

void UiTextDrawer::Draw(ImDrawList& list, const engine::ui::Text& text, const ImVec2& min, const ImVec2& max,
                        float pixelSize, ImU32 color) {
  ImFont* font = text.bold && _bold ? _bold : _regular;
  if (!font || pixelSize <= 0.5f || text.runs().empty()) return;
  Split(text, *font, pixelSize);
  Wrap(max.x - min.x);

  // For example, 5 gives column 2 and row 1: right, middle.
  const int align = static_cast<int>(text.alignment);
  const int column = align % 3;  // left, centre, right
  const int row = align / 3;     // top, middle, bottom
  const float lineHeight = pixelSize * kLineSpacing;
  const float blockHeight = lineHeight * static_cast<float>(_lines.size());
  float y = min.y;
  if (row == 1) y = (min.y + max.y - blockHeight) * 0.5f;
  if (row == 2) y = max.y - blockHeight;
  // The font's line box is a little taller than its size: centre the glyphs in each line.
  const float glyphTop = (lineHeight - pixelSize) * 0.5f;

  for (const Line& line : _lines) {
    float x = min.x;
    if (column == 1) x = (min.x + max.x - line.width) * 0.5f;
    if (column == 2) x = max.x - line.width;
    bool leading = true;
    for (size_t i = line.first; i < line.last; ++i) {
      const Piece& piece = _pieces[i];
      // Must match Wrap, which left these spaces out of the line's width.
      if (piece.kind == Piece::Kind::Space && leading) continue;
      leading = false;
      if (piece.kind == Piece::Kind::Word) {
        list.AddText(font, pixelSize, ImVec2(x, y + glyphTop), color, piece.text.data(),
                     piece.text.data() + piece.text.size());
      } else if (piece.kind == Piece::Kind::Sprite) {
        const float h = pixelSize * kSpriteHeight;
        // At size 20 the line is 23 high and the sprite 18 square, so it starts 1 right of x and
        // 2.5 below y.
        const ImVec2 boxMin(x + (piece.width - h) * 0.5f, y + (lineHeight - h) * 0.5f);
        const ImVec2 boxMax(boxMin.x + h, boxMin.y + h);
        const std::string& name = piece.sprite->name.empty() ? piece.sprite->sprite : piece.sprite->name;
        // An unnamed sprite comes from the default sheet: the cash icon.
        const ImU32 tint = IM_COL32(255, 255, 255, (color >> IM_COL32_A_SHIFT) & 0xFF);
        if (name.empty() || !UiSprites::Draw(list, name, piece.sprite->index, boxMin, boxMax, tint))
          UiSprites::CashIcon(list, boxMin, boxMax, tint);
      }
      x += piece.width;
    }
    y += lineHeight;
  }
}

}  // namespace render
