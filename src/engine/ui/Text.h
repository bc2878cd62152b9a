#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

// A label. The raw text keeps its sprite tags (tests and game code read it back as set); runs() is what
// the window backend lays out: text runs and inline sprites, in order.
class Text : public Graphic {
 public:
  enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  float fontSize = 36.0f;  // canvas units
  Alignment alignment = Alignment::Center;
  bool bold = false;

  static void Register(engine::ComponentRegistry& registry);

  const std::string& text() const { return _text; }
  void SetText(std::string text);
  // Parsed when first read after the text changed (content sets the text directly).
  const std::vector<TextRun>& runs() const;

 private:
  std::string _text;
  mutable std::string _parsedText;
  mutable std::vector<TextRun> _runs;
};

}  // namespace engine::ui
