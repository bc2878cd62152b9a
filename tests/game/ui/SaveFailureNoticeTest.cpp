#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ui/SaveFailureNotice.h"
#include "support/FailingWriteVfs.h"
#include "support/GameHarness.h"

namespace {

// While the disk refuses the game's writes the HUD says so; once a write gets through the line goes.
TEST(SaveFailureNotice, ShowsWhileWritesAreRefused) {
  testing_support::FailingWriteVfs disk;  // before the harness opens the store
  testing_support::GameHarness game;
  game.Boot();
  game.RunFrames(3);
  const auto* notice = game.Find<Game::SaveFailureNotice>();
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->Label(), nullptr);
  const engine::Node& label = notice->Label()->node();
  EXPECT_EQ(notice->Label()->text(), "Progress is not being saved");
  EXPECT_FALSE(label.activeSelf());

  disk.Fail(true);
  engine::PlayerPrefs::SetInt("HotelProgress2", 4);
  game.RunFrames(1);
  EXPECT_TRUE(label.activeInHierarchy());

  disk.Fail(false);
  engine::PlayerPrefs::SetInt("HotelProgress2", 5);
  game.RunFrames(1);
  EXPECT_FALSE(label.activeSelf());
}

}  // namespace
