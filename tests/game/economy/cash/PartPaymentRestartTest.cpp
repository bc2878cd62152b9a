#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "game/flow/StateDump.h"
#include "support/GameHarness.h"

namespace {

using engine::PlayerPrefs;
using testing_support::GameHarness;

// What each place of the shipped gym 2 still asks for ("price" in the dump), by id, once the gym plays.
std::map<std::string, int> PricesAfterBoot(const std::map<std::string, int>& paid) {
  GameHarness game;
  PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":2})");
  for (const auto& [id, amount] : paid) PlayerPrefs::SetInt("PricePaid" + id, amount);
  game.Boot();
  game.RunSeconds(2.5f);  // past the splash, into the gym
  std::map<std::string, int> prices;
  const Game::StateDump dump = Game::StateDump::OfLiveGame();
  for (const auto& place : dump.root()["places"])
    prices[place["id"].get<std::string>()] = place["price"].get<int>();
  return prices;
}

// A game stopped halfway through a payment asks, when it starts again, only for the rest: for a purchase
// and for a level-up, at every kind of place that takes one.
TEST(PartPaymentRestart, EveryPlaceAsksOnlyForWhatIsLeftToPay) {
  const char* const places[] = {"Hotel2Reception0",  // its next level
                                "Hotel2Equipment0",  // bought from the start: its next level
                                "Hotel2Room1",       // not bought yet
                                "Hotel2Area2", "Hotel2Cleaner1"};
  const std::map<std::string, int> full = PricesAfterBoot({});
  std::map<std::string, int> paid;
  for (const std::string id : places) {
    ASSERT_TRUE(full.count(id)) << id << " is not in the dump";
    ASSERT_GT(full.at(id), 1) << id;
    paid[id] = full.at(id) / 2;
  }
  const std::map<std::string, int> rest = PricesAfterBoot(paid);
  for (const auto& [id, amount] : paid) EXPECT_EQ(rest.at(id), full.at(id) - amount) << id;
}

}  // namespace
