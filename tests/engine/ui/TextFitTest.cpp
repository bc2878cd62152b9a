#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {
namespace {

TEST(FontMetrics, WidthsGrowWithTheTextAndTheSizeAndBoldIsWider) {
  const FontMetrics& metrics = FontMetrics::Instance();
  const float word = metrics.Width("Seaside", false, 50.0f);
  EXPECT_GT(word, 100.0f);
  EXPECT_LT(word, 300.0f);
  EXPECT_NEAR(metrics.Width("Seaside", false, 100.0f), 2.0f * word, 1e-3f) << "linear in the size";
  EXPECT_NEAR(metrics.Width("Seaside Fitness", false, 50.0f),
              word + metrics.Width(" ", false, 50.0f) + metrics.Width("Fitness", false, 50.0f), 1e-3f);
  EXPECT_GT(metrics.Width("Seaside", true, 50.0f), word);
  EXPECT_GT(metrics.Width("WWW", false, 50.0f), metrics.Width("iii", false, 50.0f));
  // Characters the window's atlas lacks are as wide as its "?".
  EXPECT_FLOAT_EQ(metrics.Width("\xe2\x98\x83", false, 50.0f), metrics.Width("?", false, 50.0f));
  EXPECT_EQ(metrics.Width("", true, 50.0f), 0.0f);
}

TEST(TextLayout, BreaksBetweenWordsToTheWidthAndKeepsAWiderWordWhole) {
  Node node("Label");
  auto* text = node.AddComponent<Text>();
  text->SetText("aa bb cc\ndddddddd");
  TextLayout layout;
  const TextLayout::Measure tenEach = [](std::string_view s) { return 10.0f * static_cast<float>(s.size()); };
  layout.Build(*text, 20.0f, 55.0f, tenEach);
  ASSERT_EQ(layout.lines().size(), 3u);  // "aa bb" | "cc" | "dddddddd"
  EXPECT_EQ(layout.lines()[0].width, 50.0f);
  EXPECT_EQ(layout.lines()[1].width, 20.0f);
  EXPECT_EQ(layout.width(), 80.0f) << "a word wider than the rect stays whole";
  EXPECT_FLOAT_EQ(layout.height(), 3.0f * 20.0f * TextLayout::kLineSpacing);
}

// A label that fits itself takes the largest size whose lines fit its box, and never goes below its
// smallest size; a label that does not keeps its size whatever the box.
TEST(TextFit, ABestFitLabelShrinksToTheLargestSizeThatFitsItsBox) {
  Node node("Label");
  auto* text = node.AddComponent<Text>();
  text->SetText("Seaside Fitness");
  text->fontSize = 52.0f;
  text->bold = true;
  const glm::vec2 roomy{2000.0f, 100.0f};
  const glm::vec2 narrow{300.0f, 70.0f};  // one line only, and too short for the whole name at 52

  EXPECT_EQ(text->FittedFontSize(narrow), 52.0f) << "without bestFit";
  text->bestFit = true;
  EXPECT_EQ(text->FittedFontSize(roomy), 52.0f);
  const float fitted = text->FittedFontSize(narrow);
  EXPECT_LT(fitted, 52.0f);
  EXPECT_TRUE(text->Fits(fitted, narrow));
  EXPECT_FALSE(text->Fits(fitted + 0.2f, narrow)) << "not the largest size that fits";

  text->minFontSize = 40.0f;
  EXPECT_EQ(text->FittedFontSize(narrow), 40.0f) << "no smaller than its smallest size";
  text->minFontSize = 0.0f;
  text->SetText("Iron");
  EXPECT_EQ(text->FittedFontSize(narrow), 52.0f) << "a new text is fitted again";
}

}  // namespace
}  // namespace engine::ui
