#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

// A label. The raw text keeps its sprite tags (tests and game code read it back as set); runs() is what
// the window backend lays out: text runs and inline sprites, in order. A label with bestFit shrinks its
// font, down to minFontSize at most, until its lines fit its rect (a long gym name in a fixed box).
class Text : public Graphic {
 public:
  enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  float fontSize = 36.0f;  // canvas units
  Alignment alignment = Alignment::Center;
  bool bold = false;
  bool bestFit = false;
  float minFontSize = 0.0f;  // with bestFit; 0 for half of fontSize

  // The font size the label is drawn at, in canvas units: fontSize, or with bestFit the largest size from
  // minFontSize to fontSize whose lines fit the label's rect (minFontSize when none does).
  float FittedFontSize() const;
  // The same for a rect of that size, in canvas units before any scale of the label's nodes.
  float FittedFontSize(const glm::vec2& box) const;
  // Whether the text laid out at a size fits a box (FontMetrics' widths).
  bool Fits(float size, const glm::vec2& box) const;

  static void Register(engine::ComponentRegistry& registry);

  const std::string& text() const { return _text; }
  void SetText(std::string text);
  // Parsed when first read after the text changed (content sets the text directly).
  const std::vector<TextRun>& runs() const;

 private:
  std::string _text;
  mutable std::string _parsedText;
  mutable std::vector<TextRun> _runs;
  // The last fit, kept while nothing it depends on changes: labels are drawn every frame.
  struct Fit {
    std::string text;
    glm::vec2 box{-1.0f};
    float fontSize = 0.0f;
    float minFontSize = 0.0f;
    bool bold = false;
    float size = 0.0f;
    bool operator==(const Fit& other) const {
      return text == other.text && box == other.box && fontSize == other.fontSize &&
             minFontSize == other.minFontSize && bold == other.bold;
    }
  };
  mutable Fit _fit;
};

}  // namespace engine::ui
