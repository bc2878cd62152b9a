/*
 * Checks that App::SetResolution scales the screen by its short side, cuts fractions off the long
 * side, never enlarges and switches to full screen. For 1125x2436 at 900, the height is 2436 * 900
 * / 1125 = 1948.8, stored as 1948.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/shell/App.h"
#include "support/ScopedScreenSize.h"

namespace {

TEST(AppResolution, TheShortSideBecomesTheChosenOneAndTheAspectStays) {
  struct Case {
    int width, height;
    ResolutionType type;
    int expectedWidth, expectedHeight;
  };
  const Case cases[] = {
      {1080, 1920, ResolutionType::_720, 720, 1280},    // portrait
      {1920, 1080, ResolutionType::_900, 1600, 900},    // landscape
      {1000, 1000, ResolutionType::_1080, 1000, 1000},  // square, already below: stays native
      {1125, 2436, ResolutionType::_900, 900, 1948},    // height truncated
      {2436, 1125, ResolutionType::_720, 1559, 720},    // width truncated
      {600, 800, ResolutionType::_720, 600, 800},       // below the short side: native
      {1080, 1920, ResolutionType::Native, 1080, 1920},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " as " +
                 std::to_string(static_cast<int>(c.type)));
    testing_support::ScopedScreenSize screen(c.width, c.height);
    // Turned off first, so that the full-screen check at the end proves SetResolution turned it
    // on.
    engine::Application::SetFullScreen(false);
    App::SetResolution(c.type);
    EXPECT_EQ(engine::Application::ScreenWidth(), c.expectedWidth);
    EXPECT_EQ(engine::Application::ScreenHeight(), c.expectedHeight);
    EXPECT_TRUE(engine::Application::FullScreen());
  }
}

}  // namespace
