/*
 * Lays a label out in two passes: Split() cuts the runs into measured pieces, then Wrap() groups
 * those pieces into lines. Lines hold index ranges into the piece list, so both lists belong to
 * the same Build() and are replaced together by the next one.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine::ui {

void TextLayout::Build(const Text& text, float fontSize, float maxWidth, const Measure& measure) {
  // Set before Split(), which sizes sprites from it.
  _fontSize = fontSize;
  Split(text, measure);
  Wrap(maxWidth);
}

float TextLayout::width() const {
  float widest = 0.0f;
  for (const Line& line : _lines) widest = std::max(widest, line.width);
  return widest;
}

void TextLayout::Split(const Text& text, const Measure& measure) {
  _pieces.clear();
  for (const TextRun& run : text.runs()) {
    if (run.kind == TextRun::Kind::Sprite) {
      // Points into the label's own runs, so the piece is valid only until those are parsed again
      // or the label goes.
      _pieces.push_back({Piece::Kind::Sprite, {}, &run, _fontSize * kSpriteWidth});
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
      size_t j = i;
      while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
      std::string part = s.substr(i, j - i);
      const float width = measure(part);
      _pieces.push_back({space ? Piece::Kind::Space : Piece::Kind::Word, std::move(part), nullptr, width});
      i = j;
    }
  }
}

void TextLayout::Wrap(float maxWidth) {
  _lines.clear();
  Line line;
  // Spaces count only between words: leading ones are not drawn, trailing ones would push a line off centre.
  float pending = 0.0f;
  for (size_t i = 0; i < _pieces.size(); ++i) {
    const Piece& piece = _pieces[i];
    if (piece.kind == Piece::Kind::Break) {
      // The break piece belongs to neither line: this one ends before it and the next starts after
      // it.
      line.last = i;
      _lines.push_back(line);
      line = {i + 1, i + 1, 0.0f};
      pending = 0.0f;
    } else if (piece.kind == Piece::Kind::Space) {
      if (line.width > 0.0f) pending += piece.width;
    } else {
      // Requiring a non-empty line keeps an overlong first word from leaving a blank line above
      // it. At maxWidth 100, a line of 60 with a space of 10 takes a word of 30, but one of 31
      // passes 100.5 and wraps.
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
  // Pushed unconditionally, so empty text yields one empty line and a final line break yields an
  // empty last line.
  line.last = _pieces.size();
  _lines.push_back(line);
}

}  // namespace engine::ui
