#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/FeeNoteModule.h"
#include "game/economy/cash/FeeNoteView.h"
#include "game/places/reception/ReceptionView.h"
#include "game/places/rooms/RoomView.h"
#include "support/FirstStepsGym.h"

namespace {

using Phase = Game::FeeNoteView::Phase;

class FeeNoteTest : public ::testing::Test {
 protected:
  Game::FeeNoteModule& Notes() const { return gym.Module<Game::FeeNoteModule>(); }
  const Game::FeeNoteView* ReceptionNote() const { return Notes().NoteOf(gym.Manager().Reception->Model()); }
  Game::CashPileView& ReceptionPile() const { return *gym.Manager().Reception->View().CashPileView(); }

  testing_support::FirstStepsGym gym;
};

// The entrance fee (3) is less than a pack (10): a note is tossed onto the bare pile and lies there while
// the pile holds the fee, and leaves once it is collected. The room's fee (12) brings a pack of its own.
TEST_F(FeeNoteTest, AFeeTooSmallForAPackLandsAsANoteThatLiesUntilThePileIsCollected) {
  gym.Boot();
  ASSERT_EQ(ReceptionPile().DollarsPerPack, 10);
  EXPECT_EQ(ReceptionNote(), nullptr);
  ASSERT_TRUE(gym.StandOn(gym.Desk(0), [&] { return gym.Manager().Reception->Model().Cash == 3; }));
  gym.game.RunFrames(1);
  ASSERT_NE(ReceptionNote(), nullptr);
  EXPECT_EQ(ReceptionNote()->CurrentPhase(), Phase::Flying);
  ASSERT_TRUE(gym.RunUntil([&] { return ReceptionNote()->CurrentPhase() != Phase::Flying; }, 1.0f));
  EXPECT_EQ(ReceptionNote()->CurrentPhase(), Phase::Lying);
  const glm::vec3 slot = ReceptionPile().FirstPlacePos();
  EXPECT_NEAR(
      glm::distance(glm::vec2(ReceptionNote()->node().position().x, ReceptionNote()->node().position().z),
                    glm::vec2(slot.x, slot.z)),
      0.0f, 1e-4f);
  gym.game.RunSeconds(2.0f);
  EXPECT_EQ(ReceptionNote()->CurrentPhase(), Phase::Lying);

  ASSERT_TRUE(gym.StandOn(gym.Manager().Reception->ItemCashPile(),
                          [&] { return gym.Manager().Reception->Model().Cash == 0; }));
  ASSERT_TRUE(gym.RunUntil([&] { return ReceptionNote()->CurrentPhase() == Phase::Gone; }, 1.0f));
  EXPECT_FALSE(ReceptionNote()->node().activeSelf());

  Game::RoomController& bench = gym.Bench();
  ASSERT_TRUE(gym.RunUntil([&] { return bench.Model().Cash == 12; }, 10.0f));
  gym.game.RunFrames(1);
  EXPECT_EQ(Notes().NoteOf(bench.Model()), nullptr) << "the pack that flew in shows this fee";
  EXPECT_EQ(bench.View().CashPileView()->Cashes().size(), 1u);
  EXPECT_EQ(gym.game.caughtExceptions(), 0);
}

// A pile that held less than a pack when the game stopped shows its loose note at once, without a toss.
TEST_F(FeeNoteTest, ALoosePileFromTheStoreShowsItsNoteAtOnce) {
  engine::PlayerPrefs::SetString("CashHotel2Reception0", "7");
  gym.Boot();
  ASSERT_NE(ReceptionNote(), nullptr);
  EXPECT_EQ(ReceptionNote()->CurrentPhase(), Phase::Lying);
  EXPECT_TRUE(ReceptionNote()->node().activeSelf());
}

}  // namespace
