#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine::ui {

class Text;

// How a label's text and inline sprites flow in its rect: left to right, broken between words to fit the
// rect's width (a word wider than the rect stays whole) and at line breaks. The window draws from it with
// its fonts' widths; the label sizes itself with it (Text::bestFit) with FontMetrics' widths. Sizes and
// widths are in one unit, whatever the caller measures in.
class TextLayout {
 public:
  static constexpr float kLineSpacing = 1.15f;  // line height, of the font size
  static constexpr float kSpriteWidth = 1.0f;   // of the font size
  static constexpr float kSpriteHeight = 0.9f;

  // The width of a run of characters at the font size the layout is made for.
  using Measure = std::function<float(std::string_view characters)>;

  struct Piece {
    enum class Kind { Word, Space, Break, Sprite } kind;
    std::string text;                 // Word and Space
    const TextRun* sprite = nullptr;  // Sprite
    float width = 0.0f;
  };
  struct Line {
    size_t first = 0;
    size_t last = 0;  // one past
    float width = 0.0f;
  };

  // Lays out the text's runs at fontSize in lines no wider than maxWidth (unless one word is wider).
  void Build(const Text& text, float fontSize, float maxWidth, const Measure& measure);

  const std::vector<Piece>& pieces() const { return _pieces; }
  const std::vector<Line>& lines() const { return _lines; }
  // The widest line, and the height of the block of lines.
  float width() const;
  float height() const { return _fontSize * kLineSpacing * static_cast<float>(_lines.size()); }

 private:
  void Split(const Text& text, const Measure& measure);
  void Wrap(float maxWidth);

  float _fontSize = 0.0f;
  std::vector<Piece> _pieces;
  std::vector<Line> _lines;
};

}  // namespace engine::ui
