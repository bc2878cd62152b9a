/*
 * Checks the list of places in the state dump and the rule behind its price field, which is what a
 * place still costs and not its full price. One test reads the dump of a booted gym, the other
 * sets the flags of a bare model by hand.
 */
#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "game/flow/StateDump.h"
#include "game/places/entity/EntityModel.h"
#include "support/PlacesGymFixture.h"

namespace {

TEST(PlaceDump, EveryPlaceListsItsStateAndWhatItStillCosts) {
  testing_support::PlacesGym gym;
  engine::PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
  engine::PlayerPrefs::SetInt("HotelLvl2", 2);
  // Area 2 costs 100, so with 30 already paid the dump below has to say 70.
  engine::PlayerPrefs::SetInt("PricePaidHotel2Area2", 30);
  gym.Boot();
  const Game::StateDump::Json places = Game::StateDump::Of(gym.game.Manager(), 0).root()["places"];
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0]["id"], "Hotel2Area1");
  EXPECT_EQ(places[0]["state"], "Game.Level.Area.AreaState.AreaPurchasedState");
  // The serialised text is compared, so key order and number format count as well as the values.
  EXPECT_EQ(
      places[1].dump(),
      R"({"id":"Hotel2Area2","type":"Area","state":"Game.Level.Area.AreaState.AreaReadyToPurchaseState",)"
      R"("area":2,"lvl":0,"price":70,"cash":0,"purchased":false,"locked":false,"spot":[0.0,0.0,3.0]})");
  EXPECT_EQ(places[2]["id"], "Hotel2Elevator3");
  EXPECT_EQ(places[2]["state"], "Game.Level.Elevator.ElevatorState.ElevatorHiddenState");
  EXPECT_EQ(places[2]["area"], 2);
  EXPECT_EQ(places[2]["price"], 50);
}

// A bought place with nothing left to upgrade asks for nothing, whatever its table's last price was.
TEST(PlaceDump, AMaxedPlaceStillCostsNothing) {
  struct Place : Game::EntityModel {
    Place() : EntityModel("Hotel2Reception0", 3, Game::EntityType::Reception) {}
    int32_t GetLvlLength() const override { return 4; }
    void GetUpdatedValues() override {}
  };
  Place place;
  // Both prices stay set to the end and only the flags change, so the last check proves that being
  // maxed overrides the 900 still stored.
  place.PricePurchase = 100;
  place.PriceNextLvl = 900;
  EXPECT_EQ(place.RemainingPrice(), 100) << "not bought: the purchase";
  place.SetIsPurchased(true);
  EXPECT_EQ(place.RemainingPrice(), 900) << "bought: the next upgrade";
  place.SetIsMaxed(true);
  EXPECT_EQ(place.RemainingPrice(), 0) << "maxed: nothing";
}

}  // namespace
