/*
 * Checks how a label string is split into an ordered list of text and sprite runs, and that a Text
 * component brings its runs up to date when its string changes. T and S build the expected runs,
 * and a table pairs each label with the list the parser has to return for it. The second test goes
 * through Text, so the raw string and the runs derived from it are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/SpriteTagParser.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::SpriteTagParser;
using engine::ui::TextRun;

TextRun T(std::string text) {
  TextRun run;
  run.text = std::move(text);
  return run;
}
// An empty sheet means the tag gave none, so sprite=3 is expected as S("", 3). A tag with a name
// but no index is expected with index 0.
TextRun S(std::string sheet, int index, std::string name = {}) {
  TextRun run;
  run.kind = TextRun::Kind::Sprite;
  run.sprite = std::move(sheet);
  run.index = index;
  run.name = std::move(name);
  return run;
}

TEST(UiSpriteTags, ParsesLabelsIntoTextAndSpriteRuns) {
  struct Case {
    std::string text;
    std::vector<TextRun> runs;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"Level 3", {T("Level 3")}},
      {"<sprite=\"CashIcon\" index=0> 1.5K", {S("CashIcon", 0), T(" 1.5K")}},
      {"a<sprite=3>b", {T("a"), S("", 3), T("b")}},
      {"<sprite=\"A\" index=2><sprite=\"B\" index=11>", {S("A", 2), S("B", 11)}},
      {"<SPRITE=\"A\" INDEX=1>", {S("A", 1)}},
      {"<sprite name=\"Star\">!", {S("", 0, "Star"), T("!")}},
      {"<sprite index=4 tint=1>", {S("", 4)}},
      {"1 < 2 <sprite=0>", {T("1 < 2 "), S("", 0)}},
      // Malformed tags and other tags stay as written.
      {"x<sprite=\"A\" index=0", {T("x<sprite=\"A\" index=0")}},
      {"<sprite>", {T("<sprite>")}},
      {"<sprites=1>", {T("<sprites=1>")}},
      {"<sprite=\"A\" index=-1>", {T("<sprite=\"A\" index=-1>")}},
      {"<sprite=\"A\" index=x>", {T("<sprite=\"A\" index=x>")}},
      {"<sprite=\"A>", {T("<sprite=\"A>")}},
      {"<b>5</b><sprite=1>", {T("<b>5</b>"), S("", 1)}},
  };
  for (const Case& c : cases) EXPECT_EQ(SpriteTagParser::Parse(c.text), c.runs) << c.text;
}

TEST(UiSpriteTags, TextKeepsTheRawTextAndReparsesOnChange) {
  engine::ui::Text label;
  label.SetText("<sprite=\"CashIcon\" index=0> 250");
  EXPECT_EQ(label.text(), "<sprite=\"CashIcon\" index=0> 250");
  EXPECT_EQ(label.runs(), (std::vector<TextRun>{S("CashIcon", 0), T(" 250")}));
  label.SetText("Level 2");
  EXPECT_EQ(label.runs(), std::vector<TextRun>{T("Level 2")});
}

}  // namespace
