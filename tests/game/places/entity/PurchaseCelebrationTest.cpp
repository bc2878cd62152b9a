/*
 * Checks that buying a place sets off that place's confetti, scale pop and a single buzz, and that
 * the vibration setting affects only the buzz. Purchases are made by standing on the buying spot
 * until the state changes, and the effects are read straight afterwards, before time runs on and
 * the pop settles.
 */
#include <gtest/gtest.h>

#include "engine/core/Vibrator.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "game/places/entity/PurchaseCelebration.h"
#include "game/shell/Haptics.h"
#include "support/PlacesGymFixture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::PlacesGym;

constexpr char kAreaPurchased[] = "Game.Level.Area.AreaState.AreaPurchasedState";
constexpr char kElevatorPurchased[] = "Game.Level.Elevator.ElevatorState.ElevatorPurchasedState";

// Throws with the node's path when the component is missing, so callers can use the reference
// without a null check.
Game::PurchaseCelebration& CelebrationOf(engine::Node& place) {
  auto* celebration = place.GetComponent<Game::PurchaseCelebration>();
  if (celebration == nullptr) throw std::runtime_error(place.Path() + " has no celebration");
  return *celebration;
}

// One target away from full scale is enough. The comparison is exact, so a pop has to end at
// precisely 1. With no targets the answer is false, which is why the test first asserts that area
// 2 has some.
bool Popping(const Game::PurchaseCelebration& celebration) {
  for (const engine::Node* target : celebration.PopTargets())
    if (target->localScale() != glm::vec3(1.0f)) return true;
  return false;
}

// Stands on the spot until the place reaches the wanted state, giving up after 200 tries. A failed
// ASSERT returns from this helper only, so the calling test carries on with its own checks.
template <class TPlace>
void Buy(PlacesGym& gym, TPlace& place, Game::ItemController& spot, const char* bought) {
  for (int i = 0; i < 200 && PlacesGym::StateOf(place) != bought; ++i) gym.game.StandOn(spot);
  ASSERT_EQ(PlacesGym::StateOf(place), bought);
}

// A running total for the whole game, so the second purchase is expected to bring it to 2, not
// back to 1.
int Buzzes(PlacesGym& gym) {
  return gym.game.engine().Service<engine::Vibrator>().buzzes();
}

// Buying area 2 and then the elevator each throws that place's confetti, pops it into place and buzzes
// once; nothing else celebrates, and the pop settles back to full size.
TEST(PurchaseCelebration, AnAreaAndTheElevatorCelebrateWhenBought) {
  PlacesGym gym;
  PlayerPrefs::SetInt("HotelLvl2", 2);
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  gym.Boot();
  Game::PurchaseCelebration& area1 = CelebrationOf(gym.Area(1).View().node());
  Game::PurchaseCelebration& area2 = CelebrationOf(gym.Area(2).View().node());
  Game::PurchaseCelebration& elevator = CelebrationOf(gym.Elevator().View().node());
  ASSERT_NE(area2.Confetti(), nullptr);
  ASSERT_FALSE(area2.PopTargets().empty());
  EXPECT_FALSE(area2.Confetti()->isPlaying()) << "nothing celebrates before a purchase";
  EXPECT_EQ(Buzzes(gym), 0);

  Buy(gym, gym.Area(2), gym.Area(2).ItemBuyUpdate(), kAreaPurchased);
  EXPECT_TRUE(area2.Confetti()->isPlaying());
  EXPECT_GT(area2.Confetti()->aliveCount(), 50u);
  EXPECT_TRUE(Popping(area2));
  EXPECT_FALSE(area1.Confetti()->isPlaying());
  EXPECT_FALSE(elevator.Confetti()->isPlaying());
  EXPECT_EQ(Buzzes(gym), 1);
  gym.game.RunSeconds(1.0f);
  EXPECT_FALSE(Popping(area2)) << "the pop ends at full size";

  // The elevator asks for one level more than area 2, so level 3 is stored and announced before
  // buying it.
  gym.game.Manager().Model.SaveLvl(3);
  gym.game.Manager().FireLevelChanged(3);
  Buy(gym, gym.Elevator(), gym.Elevator().BuyUpdateItem(), kElevatorPurchased);
  EXPECT_TRUE(elevator.Confetti()->isPlaying());
  EXPECT_TRUE(Popping(elevator));
  EXPECT_EQ(Buzzes(gym), 2);
  gym.game.RunSeconds(1.0f);
  EXPECT_FALSE(Popping(elevator));
}

// The vibration switch silences the buzz and nothing else.
TEST(PurchaseCelebration, WithVibrationOffTheCelebrationDoesNotBuzz) {
  PlacesGym gym;
  PlayerPrefs::SetInt("HotelLvl2", 2);
  PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  gym.Boot();
  Haptics::SetIsOn(false);
  // The setting is stored as an off flag, so switching vibration off writes 1.
  EXPECT_EQ(PlayerPrefs::GetInt(Haptics::kOffKey), 1);

  Buy(gym, gym.Area(2), gym.Area(2).ItemBuyUpdate(), kAreaPurchased);
  EXPECT_TRUE(CelebrationOf(gym.Area(2).View().node()).Confetti()->isPlaying());
  EXPECT_EQ(Buzzes(gym), 0);
}

}  // namespace
