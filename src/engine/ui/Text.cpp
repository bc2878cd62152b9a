/*
 * Stores a label's raw text and parses it into runs lazily: setting it only stores the string, and
 * runs() compares that with the text it parsed last. The reference runs() returns is to the cached
 * list, so its contents are replaced when a later call finds changed text.
 */
#include "engine/ui/Text.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/SpriteTagParser.h"

namespace engine::ui {

void Text::Register(ComponentRegistry& registry) {
  registry.RegisterEnum<Alignment>("TextAlignment", {{"TopLeft", Alignment::TopLeft},
                                                     {"Top", Alignment::Top},
                                                     {"TopRight", Alignment::TopRight},
                                                     {"Left", Alignment::Left},
                                                     {"Center", Alignment::Center},
                                                     {"Right", Alignment::Right},
                                                     {"BottomLeft", Alignment::BottomLeft},
                                                     {"Bottom", Alignment::Bottom},
                                                     {"BottomRight", Alignment::BottomRight}});
  registry.Register<Text>("Text")
      .Field("text", &Text::_text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget);
}

void Text::SetText(std::string text) {
  _text = std::move(text);
}

const std::vector<TextRun>& Text::runs() const {
  // Labels are set every frame, mostly to the same text: parse only on a change.
  if (_runs.empty() != _text.empty() || _parsedText != _text) {
    // Comparing strings also catches text written through the registered field, which bypasses
    // SetText(). Empty text has no runs, so filling an empty label shows up without comparing
    // characters.
    _runs = SpriteTagParser::Parse(_text);
    _parsedText = _text;
  }
  return _runs;
}

}  // namespace engine::ui
