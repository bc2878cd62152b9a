#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameConfig.h"
#include "game/framework/Context.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/HotelsHudMediator.h"
#include "game/ui/huds/NotEnoughCashHudMediator.h"
#include "game/ui/huds/SettingsHudMediator.h"
#include "support/GameHarness.h"

namespace {

using engine::ui::Rect;
using testing_support::GameHarness;

constexpr float kSlack = 0.5f;  // canvas units

Rect RectOf(const engine::Node& node) {
  return node.GetComponent<engine::ui::RectTransform>()->rect();
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x - kSlack && b.min.x < a.max.x - kSlack && a.min.y < b.max.y - kSlack &&
         b.min.y < a.max.y - kSlack;
}

// The button a label belongs to: on its node or above it.
const engine::ui::Button* OwnButton(const engine::ui::Text& text) {
  return text.node().GetComponentInParent<engine::ui::Button>();
}

// A screen reads when every label it shows fits its box at the size it is drawn at, every box and button
// lies inside the screen's panel, and no label's box runs into a button it is not the label of.
void ExpectLaidOut(const engine::Node& panel, const std::string& screen) {
  SCOPED_TRACE(screen);
  const Rect frame = RectOf(panel);
  const auto buttons = panel.GetComponentsInChildren<engine::ui::Button>();
  for (const engine::ui::Button* button : buttons)
    EXPECT_TRUE(Inside(RectOf(button->node()), frame)) << button->node().Path() << " sticks out of the panel";
  for (const engine::ui::Text* text : panel.GetComponentsInChildren<engine::ui::Text>()) {
    if (text->text().empty()) continue;
    const Rect box = RectOf(text->node());
    const std::string what = text->node().Path() + " \"" + text->text() + "\"";
    EXPECT_TRUE(Inside(box, frame)) << what << " lies outside the panel";
    EXPECT_TRUE(text->Fits(text->FittedFontSize(), box.size()))
        << what << " does not fit its box of " << box.width() << " x " << box.height() << " even at size "
        << text->FittedFontSize();
    for (const engine::ui::Button* button : buttons) {
      if (button == OwnButton(*text)) continue;
      EXPECT_FALSE(Overlap(box, RectOf(button->node()))) << what << " runs into " << button->node().Path();
    }
  }
}

class ScreenTextLayout : public testing::Test {
 protected:
  ScreenTextLayout() {
    game.Boot();
    game.RunSeconds(Game::GameConfig::Load().SplashScreenDuration + 0.1f);
  }
  Game::HudManager& Huds() { return *game.RootContext().Get<Game::HudManager>(); }
  // Long enough for every pop-in to settle at full size.
  void Settle() { game.RunSeconds(1.0f); }

  GameHarness game;
};

// "Seaside Fitness" once ran under its "Go" button. Long gym names stay in their box, beside the button
// and the "You are here" mark, broken between words and drawn smaller as they need. (Words are never
// broken: one word longer than the box holds at the smallest size would still stick out.)
TEST_F(ScreenTextLayout, TheGymListKeepsLongNamesInTheirBoxes) {
  const std::vector<std::string> names = {"Iron Corner",
                                          "Seaside Fitness",
                                          "Muscle Beach Palace & Spa",
                                          "The Grand Riverside Athletic Club & Wellness Centre",
                                          "Kraftsportzentrum Nord",
                                          "WWW WWW WWW WWW WWW WWW"};
  auto& hotels = game.RootContext().Get<Game::GameConfig>()->Hotels;
  ASSERT_GE(hotels.size(), 2u);
  for (const std::string& name : names) {
    for (Game::HotelConfig& hotel : hotels) hotel.Label = name;
    Huds().ShowAdditional<Game::HotelsHudMediator>();
    Settle();
    ExpectLaidOut(game.NodeAt("Hud/Hotels/Panel"), name);
    Huds().HideAdditional<Game::HotelsHudMediator>();
    game.RunFrames(1);
  }
}

TEST_F(ScreenTextLayout, TheCashNoticeAndTheSettingsKeepTheirTextsClearOfTheirButtons) {
  Huds().ShowAdditional<Game::NotEnoughCashHudMediator>();
  Settle();
  ExpectLaidOut(game.NodeAt("Hud/NotEnoughCash/Panel"), "the cash notice");
  Huds().HideAdditional<Game::NotEnoughCashHudMediator>();

  Huds().ShowAdditional<Game::SettingsHudMediator>();
  Settle();
  ExpectLaidOut(game.NodeAt("Hud/Settings/Panel"), "the settings");
}

}  // namespace
