/*
 * Keeps a label's raw string, its parsed runs and its fitted font size in step without any
 * explicit invalidation. The two results are cached in mutable members beside the input they came
 * from, and are compared with the current input when read. Fitting lays the text out at trial
 * sizes with TextLayout, which in turn reads runs().
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteTagParser.h"
#include "engine/ui/TextLayout.h"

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
      .Field("bestFit", &Text::bestFit)
      .Field("minFontSize", &Text::minFontSize)
      .Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget);
}

// Leaves the caches alone: runs() and FittedFontSize() notice the change by comparing strings,
// which also covers a text field written through the registry.
void Text::SetText(std::string text) {
  _text = std::move(text);
}

const std::vector<TextRun>& Text::runs() const {
  // Labels are set every frame, mostly to the same text: parse only on a change.
  if (_runs.empty() != _text.empty() || _parsedText != _text) {
    _runs = SpriteTagParser::Parse(_text);
    _parsedText = _text;
  }
  return _runs;
}

namespace {
// Halvings of the size range: a twentieth of a unit apart at the sizes labels use.
constexpr int kFitSteps = 12;
}  // namespace

float Text::FittedFontSize() const {
  if (!bestFit) return fontSize;
  const RectTransform* rect = rectTransform();
  if (rect == nullptr) return fontSize;
  // The rect before the scales of its nodes: a label popping in keeps its size, scaled with the rest.
  const glm::vec2 scale = rect->pixelScale();
  // A label scaled to almost nothing would make the division below blow up.
  if (scale.x <= 1e-6f || scale.y <= 1e-6f) return fontSize;
  // Pixels divided by pixels per unit: a rect of 300 by 60 pixels at scale 1.5 is a box of 200 by
  // 40 units.
  return FittedFontSize(rect->screenRect().size() / scale);
}

float Text::FittedFontSize(const glm::vec2& box) const {
  if (!bestFit) return fontSize;
  // Never above fontSize, so the search range cannot be reversed. With fontSize 36 and minFontSize
  // 0 this is 18.
  const float smallest = std::min(minFontSize > 0.0f ? minFontSize : fontSize * 0.5f, fontSize);
  // The trailing 0 is the size slot, which the comparison ignores.
  const Fit key{_text, box, fontSize, minFontSize, bold, 0.0f};
  if (key == _fit) return _fit.size;
  float size = smallest;
  if (Fits(fontSize, box)) {
    size = fontSize;
  } else if (Fits(smallest, box)) {
    // Throughout the loop low is a size that fits and high one that does not. From 18 and 36 the
    // first trial is 27, and twelve halvings leave a gap of about 0.004.
    float low = smallest;
    float high = fontSize;
    for (int i = 0; i < kFitSteps; ++i) {
      const float middle = (low + high) * 0.5f;
      (Fits(middle, box) ? low : high) = middle;
    }
    // Takes low rather than the last middle, which may not have fitted.
    size = low;
  }
  _fit = key;
  _fit.size = size;
  return size;
}

bool Text::Fits(float size, const glm::vec2& box) const {
  const FontMetrics& metrics = FontMetrics::Instance();
  TextLayout layout;
  layout.Build(*this, size, box.x,
               [&](std::string_view characters) { return metrics.Width(characters, bold, size); });
  // Wrapping at box.x does not guarantee the width: a single word wider than the box stays whole,
  // and only a smaller font helps it. An empty text still counts as one line of height.
  return layout.width() <= box.x && layout.height() <= box.y;
}

}  // namespace engine::ui
