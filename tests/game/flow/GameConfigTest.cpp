/*
 * Checks how JSON documents become the game's config records and which documents are refused.
 * Binding fills a default-built record, so fields left out keep their defaults, while an unknown
 * key, a wrong type or an unworkable value throws a ContentError naming the file and the field
 * path. The first tests bind JSON given inline, with small helpers that return either the record
 * or the error text. The GameConfigLoadTest cases read real files through GameConfig::Load, which
 * keeps one record per content root and so depends on the root set beforehand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/BindContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Resources.h"
#include "game/flow/AreaConfig.h"
#include "game/flow/CleanerConfig.h"
#include "game/flow/ConfigRecords.h"
#include "game/flow/ElevatorConfig.h"
#include "game/flow/GameConfig.h"
#include "game/flow/ReceptionConfig.h"
#include "game/flow/RoomConfig.h"
#include "game/flow/ToiletConfig.h"
#include "game/flow/UtilityConfig.h"
#include "tests/engine/ScopedTempDir.h"

namespace Game {
namespace {

using nlohmann::json;

// The message of the content error that binding document throws (empty when it binds).
std::string GameConfigError(const json& document) {
  // Only a ContentError is turned into text. Another exception type would escape and fail the
  // test, so an empty result means that the document was accepted.
  try {
    GameConfig::FromJson(document, "GameConfig.json");
  } catch (const engine::ContentError& error) {
    return error.what();
  }
  return {};
}

template <class T>
T Bound(const json& document) {
  // The record types have to be registered before BindRecord can use them. The helpers do this on
  // each call, so registering must stand being repeated.
  RegisterConfigRecords();
  // The record starts with its default member values and binding overwrites the keys that are
  // present, which is what the tests of left-out fields rely on.
  T record;
  engine::BindRecord(document, record, "scenes/gym2.json");
  return record;
}

// Every field gets a value of its own, so a field bound to the wrong member shows.
TEST(GameConfigTest, EveryFieldBindsToItsOwnMember) {
  // The fractions all end in .5, which a float holds exactly, so the checks below can compare with
  // EXPECT_EQ. CustomerWalkSpeed is written as the integer 18 to show that a float field takes
  // whole numbers too. The second hotel leaves out its label and must get an empty one, not the
  // first hotel's.
  const GameConfig config = GameConfig::FromJson(json::parse(R"({
    "DefaultCash": 11, "DefaultHotel": 3, "CashPileRadius": 1.5, "ReceptionItemRadius": 2.5,
    "BuyUpdateRadius": 3.5, "RoomItemRadius": 4.5, "ToiletCabineRadius": 5.5, "ToiletPaperFlyTime": 6.5,
    "ToiletVisitsCountMax": 7, "UtilityInventoryRadius": 8.5, "InventoryMax": 9, "ElevatorItemRadius": 10.5,
    "EntityRadius": 11.5, "minCashCollectRate": 12, "cashCollectDuration": 13.5, "minCashSpendRate": 14,
    "cashSpendDuration": 15.5, "PlayerWalkSpeed": 16.5, "PlayerRotationSpeed": 17.5, "CustomerWalkSpeed": 18,
    "Hotels": [{"SceneIndex": 2, "Icon": "IconA", "Label": "Iron Corner"}, {"SceneIndex": 3}],
    "SplashScreenDuration": 19.5})"),
                                                 "GameConfig.json");
  EXPECT_EQ(config.DefaultCash, 11);
  EXPECT_EQ(config.DefaultHotel, 3);
  EXPECT_EQ(config.CashPileRadius, 1.5f);
  EXPECT_EQ(config.ReceptionItemRadius, 2.5f);
  EXPECT_EQ(config.BuyUpdateRadius, 3.5f);
  EXPECT_EQ(config.RoomItemRadius, 4.5f);
  EXPECT_EQ(config.ToiletCabineRadius, 5.5f);
  EXPECT_EQ(config.ToiletPaperFlyTime, 6.5f);
  EXPECT_EQ(config.ToiletVisitsCountMax, 7);
  EXPECT_EQ(config.UtilityInventoryRadius, 8.5f);
  EXPECT_EQ(config.InventoryMax, 9);
  EXPECT_EQ(config.ElevatorItemRadius, 10.5f);
  EXPECT_EQ(config.EntityRadius, 11.5f);
  EXPECT_EQ(config.minCashCollectRate, 12);
  EXPECT_EQ(config.cashCollectDuration, 13.5f);
  EXPECT_EQ(config.minCashSpendRate, 14);
  EXPECT_EQ(config.cashSpendDuration, 15.5f);
  EXPECT_EQ(config.PlayerWalkSpeed, 16.5f);
  EXPECT_EQ(config.PlayerRotationSpeed, 17.5f);
  EXPECT_EQ(config.CustomerWalkSpeed, 18.0f);
  ASSERT_EQ(config.Hotels.size(), 2u);
  EXPECT_EQ(config.Hotels[0].SceneIndex, 2);
  EXPECT_EQ(config.Hotels[0].Icon, "IconA");
  EXPECT_EQ(config.Hotels[0].Label, "Iron Corner");
  EXPECT_EQ(config.Hotels[1].SceneIndex, 3);
  EXPECT_EQ(config.Hotels[1].Label, "");
  EXPECT_EQ(config.SplashScreenDuration, 19.5f);
}

TEST(GameConfigTest, LeftOutFieldsKeepTheNewRecordValues) {
  // One key is given so that the record goes through the real binding, and the other members must
  // come out as the defaults.
  const GameConfig config = GameConfig::FromJson(json::parse(R"({"DefaultCash": 40})"), "GameConfig.json");
  EXPECT_EQ(config.DefaultCash, 40);
  EXPECT_EQ(config.DefaultHotel, 0);
  EXPECT_EQ(config.ReceptionItemRadius, 0.75f);
  EXPECT_EQ(config.ToiletCabineRadius, 0.5f);
  EXPECT_EQ(config.ToiletPaperFlyTime, 0.3f);
  EXPECT_EQ(config.EntityRadius, 3.0f);
  EXPECT_EQ(config.minCashCollectRate, 20);
  EXPECT_EQ(config.cashSpendDuration, 0.5f);
  EXPECT_EQ(config.PlayerWalkSpeed, 4.0f);
  EXPECT_EQ(config.PlayerRotationSpeed, 10.0f);
  EXPECT_EQ(config.CustomerWalkSpeed, 3.0f);
  EXPECT_TRUE(config.Hotels.empty());
  EXPECT_EQ(config.SplashScreenDuration, 1.0f);

  // The empty level entry is needed because a room without levels is refused. It also shows that
  // entries inside an array start from their own defaults, such as Price 50.
  const auto room = Bound<RoomConfig>(json::parse(R"({"Number": 2, "Lvls": [{}]})"));
  EXPECT_EQ(room.StayFee, 2);
  EXPECT_EQ(room.StayDuration, 3.0f);
  EXPECT_EQ(room.DurationTillLeave, 1.5f);
  ASSERT_EQ(room.Lvls.size(), 1u);
  EXPECT_EQ(room.Lvls[0].CleaningTime, 1.0f);
  EXPECT_EQ(room.Lvls[0].Price, 50);
  EXPECT_EQ(Bound<ReceptionConfig>(json::parse(R"({"Lvls": [{}]})")).EntranceFee, 1);
  // A toilet has no level list, so even an empty object binds.
  EXPECT_EQ(Bound<ToiletConfig>(json::parse("{}")).StayDuration, 3.0f);
}

// Each expected text is looked for inside the message, so wording after it may differ. Paths count
// array entries from 0: the bad label in the second hotel is "Hotels[1].Label". An integer field
// refuses 1.5 instead of cutting it to 1, a misspelled key is an error instead of being ignored,
// and a document that is not an object has no field to name.
TEST(GameConfigTest, ContentErrorsNameTheFileAndTheField) {
  struct Case {
    const char* document;
    const char* message;
  };
  const std::vector<Case> cases = {
      {R"({"DefaultCash": "lots"})", R"(GameConfig.json: field "DefaultCash": expected an integer)"},
      {R"({"DefaultCash": 1.5})", R"(GameConfig.json: field "DefaultCash": expected an integer)"},
      {R"({"EntityRadius": "far"})", R"(GameConfig.json: field "EntityRadius": expected a number)"},
      {R"({"Hotels": {"SceneIndex": 2}})", R"(GameConfig.json: field "Hotels": expected an array)"},
      {R"({"Hotels": [{"SceneIndex": 2}, {"Label": 5}]})", R"(GameConfig.json: field "Hotels[1].Label")"},
      {R"({"Hotels": [3]})", R"(GameConfig.json: field "Hotels[0]": expected an object)"},
      {R"({"DefaultCahs": 40})", R"(GameConfig.json: field "DefaultCahs": unknown field)"},
      {R"([{"DefaultCash": 40}])", "GameConfig.json: expected an object"},
  };
  for (const Case& c : cases) {
    const std::string message = GameConfigError(json::parse(c.document));
    EXPECT_NE(message.find(c.message), std::string::npos) << c.document << "\n  gave: " << message;
  }
}

// Binds each kind of place record with values of its own. Fields common to several records, such
// as Area and PricePurchase, must reach their members in each type, and the level entries differ
// by place: CleaningTime for rooms, Speed for cleaners, ReceptionistCount for the reception.
TEST(GameConfigTest, PlaceRecordsBindTheirBaseAndLevelEntries) {
  const auto room = Bound<RoomConfig>(json::parse(R"({"Number": 3, "Area": 2, "PricePurchase": 120,
      "TargetPurchaseProgress": 4, "PurchaseProgressReward": 5, "UpdateProgressReward": 6, "StayFee": 7,
      "StayDuration": 8.5, "DurationTillLeave": 2.5,
      "Lvls": [{"CleaningTime": 2}, {"TargetUpdateProgress": 9, "CleaningTime": 1.5, "Price": 80}]})"));
  EXPECT_EQ(room.Number, 3);
  EXPECT_EQ(room.Area, 2);
  EXPECT_EQ(room.PricePurchase, 120);
  EXPECT_EQ(room.TargetPurchaseProgress, 4);
  EXPECT_EQ(room.PurchaseProgressReward, 5);
  EXPECT_EQ(room.UpdateProgressReward, 6);
  EXPECT_EQ(room.StayFee, 7);
  EXPECT_EQ(room.StayDuration, 8.5f);
  EXPECT_EQ(room.DurationTillLeave, 2.5f);
  ASSERT_EQ(room.Lvls.size(), 2u);
  EXPECT_EQ(room.Lvls[0].CleaningTime, 2.0f);
  // The second entry carries keys that the first leaves out, so a value landing in the wrong entry
  // would show.
  EXPECT_EQ(room.Lvls[1].TargetUpdateProgress, 9);
  EXPECT_EQ(room.Lvls[1].CleaningTime, 1.5f);
  EXPECT_EQ(room.Lvls[1].Price, 80);

  const auto toilet = Bound<ToiletConfig>(json::parse(R"({"Number": 1, "Area": 2, "PricePurchase": 60,
      "TargetPurchaseProgress": 3, "PurchaseProgressReward": 4, "StayFee": 5, "StayDuration": 2})"));
  EXPECT_EQ(toilet.Number, 1);
  EXPECT_EQ(toilet.Area, 2);
  EXPECT_EQ(toilet.PricePurchase, 60);
  EXPECT_EQ(toilet.TargetPurchaseProgress, 3);
  EXPECT_EQ(toilet.PurchaseProgressReward, 4);
  EXPECT_EQ(toilet.StayFee, 5);
  EXPECT_EQ(toilet.StayDuration, 2.0f);

  const auto cleaner = Bound<CleanerConfig>(json::parse(R"({"Number": 1, "Area": 3, "PricePurchase": 200,
      "TargetPurchaseProgress": 10, "Lvls": [{"Speed": 2}, {"TargetUpdateProgress": 4, "Price": 90, "Speed": 3}]})"));
  EXPECT_EQ(cleaner.Number, 1);
  EXPECT_EQ(cleaner.Area, 3);
  EXPECT_EQ(cleaner.PricePurchase, 200);
  EXPECT_EQ(cleaner.TargetPurchaseProgress, 10);
  ASSERT_EQ(cleaner.Lvls.size(), 2u);
  EXPECT_EQ(cleaner.Lvls[0].Speed, 2.0f);
  EXPECT_EQ(cleaner.Lvls[1].TargetUpdateProgress, 4);
  EXPECT_EQ(cleaner.Lvls[1].Price, 90);
  EXPECT_EQ(cleaner.Lvls[1].Speed, 3.0f);

  const auto reception = Bound<ReceptionConfig>(json::parse(R"({"EntranceFee": 3,
      "Lvls": [{"ReceptionistCount": 0}, {"TargetUpdateProgress": 5, "ReceptionistCount": 1, "Price": 150}]})"));
  EXPECT_EQ(reception.EntranceFee, 3);
  ASSERT_EQ(reception.Lvls.size(), 2u);
  EXPECT_EQ(reception.Lvls[1].TargetUpdateProgress, 5);
  EXPECT_EQ(reception.Lvls[1].ReceptionistCount, 1);
  EXPECT_EQ(reception.Lvls[1].Price, 150);

  const auto area = Bound<AreaConfig>(json::parse(R"({"Number": 2, "TargetLvl": 3, "PricePurchase": 250})"));
  EXPECT_EQ(area.Number, 2);
  EXPECT_EQ(area.TargetLvl, 3);
  EXPECT_EQ(area.PricePurchase, 250);
  const auto elevator = Bound<ElevatorConfig>(json::parse(R"({"Area": 4, "PricePurchase": 999})"));
  EXPECT_EQ(elevator.Area, 4);
  EXPECT_EQ(elevator.PricePurchase, 999);
  const auto utility = Bound<UtilityConfig>(json::parse(R"({"Area": 2, "TargetPurchaseProgress": 6})"));
  EXPECT_EQ(utility.Area, 2);
  EXPECT_EQ(utility.TargetPurchaseProgress, 6);
}

// The error a place record gives when bound as the field "_config" of a view in a gym scene.
template <class T>
std::string PlaceRecordError(const char* document) {
  RegisterConfigRecords();
  T record;
  // The context carries the file name and the field path for error texts. The FieldScope adds
  // "_config" for as long as it lives, so it has to stay in scope while the record binds; an error
  // inside then reads "_config.Lvls[0].Price".
  engine::BindContext context("scenes/gym2.json");
  engine::BindContext::FieldScope field(context, "_config");
  try {
    engine::BindRecord(json::parse(document), record, context);
  } catch (const engine::ContentError& error) {
    return error.what();
  }
  return {};
}

// A missing list and an empty one must give the same error. Comparing the find result with 0
// demands that the message starts with the file and field, while more text may follow.
TEST(GameConfigTest, PlacesWithLevelsNeedAtLeastOne) {
  const std::string where = R"(scenes/gym2.json: field "_config": "Lvls" must list at least one level)";
  for (const char* document : {"{}", R"({"Lvls": []})"}) {
    SCOPED_TRACE(document);
    EXPECT_EQ(PlaceRecordError<RoomConfig>(document).find(where), 0u)
        << PlaceRecordError<RoomConfig>(document);
    EXPECT_EQ(PlaceRecordError<ReceptionConfig>(document).find(where), 0u);
    EXPECT_EQ(PlaceRecordError<CleanerConfig>(document).find(where), 0u);
  }
  // One entry is enough to be accepted, and an error inside an entry gives its index in the path.
  EXPECT_EQ(PlaceRecordError<RoomConfig>(R"({"Lvls": [{"Price": 10}]})"), "");
  EXPECT_EQ(PlaceRecordError<RoomConfig>(R"({"Lvls": [{"Price": "ten"}]})"),
            R"(scenes/gym2.json: field "_config.Lvls[0].Price": expected an integer)");
}

// Values that bind but that the game cannot work with. Each row is the whole message; the boundary values
// beside them are accepted.
TEST(GameConfigTest, ValuesThatCannotWorkAreRefused) {
  // The error text is produced while the table is being built, so rows for different record types
  // can sit in one list and be compared by the same loop.
  struct Case {
    std::string error;
    std::string message;
  };
  // Values that something divides by must be greater than 0, whereas plain durations, prices and
  // fees may be 0. That is why CleaningTime 0 is refused and StayDuration 0 is not. The last two
  // rows expect no error and sit on or near the limits: 0.01 for a divisor, 1 for a cash rate, 0
  // for the splash and 100 for InventoryMax, where 101 is refused.
  const std::vector<Case> cases = {
      {GameConfigError(json::parse(R"({"cashCollectDuration": 0})")),
       R"(GameConfig.json: field "cashCollectDuration": must be greater than 0 (the cash steps divide by it), not 0)"},
      {GameConfigError(json::parse(R"({"cashSpendDuration": -0.5})")),
       R"(GameConfig.json: field "cashSpendDuration": must be greater than 0 (the cash steps divide by it), not -0.5)"},
      {GameConfigError(json::parse(R"({"ToiletPaperFlyTime": 0})")),
       R"(GameConfig.json: field "ToiletPaperFlyTime": must be greater than 0 (fill bars divide by it), not 0)"},
      {GameConfigError(json::parse(R"({"SplashScreenDuration": -1})")),
       R"(GameConfig.json: field "SplashScreenDuration": must be at least 0 (a duration), not -1)"},
      {GameConfigError(json::parse(R"({"minCashCollectRate": 0})")),
       R"(GameConfig.json: field "minCashCollectRate": must be at least 1 (with less, a small amount would never move), not 0)"},
      {GameConfigError(json::parse(R"({"minCashSpendRate": -20})")),
       R"(GameConfig.json: field "minCashSpendRate": must be at least 1 (with less, a small amount would never move), not -20)"},
      {GameConfigError(json::parse(R"({"InventoryMax": 101})")),
       R"(GameConfig.json: field "InventoryMax": must be from 0 to 100 (towels shown on the player's back), not 101)"},
      {GameConfigError(json::parse(R"({"InventoryMax": -1})")),
       R"(GameConfig.json: field "InventoryMax": must be from 0 to 100 (towels shown on the player's back), not -1)"},
      {PlaceRecordError<RoomConfig>(R"({"Lvls": [{}, {"Price": -50}]})"),
       R"(scenes/gym2.json: field "_config.Lvls[1].Price": must be at least 0 (a price), not -50)"},
      {PlaceRecordError<RoomConfig>(R"({"Lvls": [{"CleaningTime": 0}]})"),
       R"(scenes/gym2.json: field "_config.Lvls[0].CleaningTime": must be greater than 0 (fill bars divide by it), not 0)"},
      {PlaceRecordError<RoomConfig>(R"({"StayDuration": -3, "Lvls": [{}]})"),
       R"(scenes/gym2.json: field "_config.StayDuration": must be at least 0 (a duration), not -3)"},
      {PlaceRecordError<RoomConfig>(R"({"StayFee": -2, "Lvls": [{}]})"),
       R"(scenes/gym2.json: field "_config.StayFee": must be at least 0 (cash a visit leaves), not -2)"},
      {PlaceRecordError<ToiletConfig>(R"({"PricePurchase": -1})"),
       R"(scenes/gym2.json: field "_config.PricePurchase": must be at least 0 (a price), not -1)"},
      {PlaceRecordError<ReceptionConfig>(R"({"EntranceFee": -1, "Lvls": [{}]})"),
       R"(scenes/gym2.json: field "_config.EntranceFee": must be at least 0 (cash a visit leaves), not -1)"},
      {PlaceRecordError<CleanerConfig>(R"({"Lvls": [{"Price": -9}]})"),
       R"(scenes/gym2.json: field "_config.Lvls[0].Price": must be at least 0 (a price), not -9)"},
      {PlaceRecordError<AreaConfig>(R"({"PricePurchase": -250})"),
       R"(scenes/gym2.json: field "_config.PricePurchase": must be at least 0 (a price), not -250)"},
      {PlaceRecordError<ElevatorConfig>(R"({"PricePurchase": -999})"),
       R"(scenes/gym2.json: field "_config.PricePurchase": must be at least 0 (a price), not -999)"},
      {GameConfigError(json::parse(R"({"cashSpendDuration": 0.01, "minCashCollectRate": 1,
                                       "SplashScreenDuration": 0, "InventoryMax": 100})")),
       ""},
      {PlaceRecordError<RoomConfig>(R"({"PricePurchase": 0, "StayDuration": 0, "Lvls": [{"Price": 0}]})"),
       ""},
  };
  // The whole text is compared, so a change to the wording of a rule has to be made here as well.
  // An empty message stands for a document that binds.
  for (const Case& c : cases) EXPECT_EQ(c.error, c.message);
}

// The content root is shared by the whole process. The fixture remembers it before each test and
// puts it back afterwards, even when an assertion ends the test early, so that later tests read
// the shipped content again.
class GameConfigLoadTest : public testing::Test {
 protected:
  void SetUp() override { _shippedRoot = engine::Resources::ContentRoot(); }
  void TearDown() override { engine::Resources::SetContentRoot(_shippedRoot); }

  void WriteConfig(const std::filesystem::path& root, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a following Load reads it.
    std::ofstream(root / "GameConfig.json") << text;
  }

  std::filesystem::path _shippedRoot;
};

TEST_F(GameConfigLoadTest, LoadsOnceFromTheContentRoot) {
  engine::ScopedTempDir dir;
  const std::filesystem::path first = dir.path() / "first";
  const std::filesystem::path second = dir.path() / "second";
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);
  // The two roots hold different cash values, 70 and 90, so the value read tells which file a
  // record came from.
  WriteConfig(first, R"({"DefaultCash": 70, "Hotels": [{"SceneIndex": 2}]})");
  WriteConfig(second, R"({"DefaultCash": 90})");

  engine::Resources::SetContentRoot(first);
  const GameConfig& config = GameConfig::Load();
  EXPECT_EQ(config.DefaultCash, 70);
  // The file now says 5, but the record for this root has been read already. The same address and
  // the old value 70 show that it is not read again.
  WriteConfig(first, R"({"DefaultCash": 5})");
  EXPECT_EQ(&GameConfig::Load(), &config) << "every call returns the same record";
  EXPECT_EQ(GameConfig::Load().DefaultCash, 70);

  // Changing the root makes Load read the other file instead of returning the record kept for the
  // first one.
  engine::Resources::SetContentRoot(second);
  EXPECT_EQ(GameConfig::Load().DefaultCash, 90) << "another content root has its own record";
}

TEST_F(GameConfigLoadTest, BrokenFileNamesTheFile) {
  engine::ScopedTempDir root;
  // The text breaks off after a comma, so it fails as JSON before any field can be bound. That
  // failure too must arrive as a ContentError that names the file.
  WriteConfig(root.path(), R"({"DefaultCash": 70,)");
  engine::Resources::SetContentRoot(root.path());
  try {
    // Records are kept per root, so the test uses a directory of its own, for which nothing has
    // been loaded yet.
    GameConfig::Load();
    ADD_FAILURE() << "a broken file loaded";
  } catch (const engine::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("GameConfig.json"), std::string::npos) << error.what();
  }
}

// The shipped values make a game that can be played: a gym to start in and things to carry and collect.
TEST_F(GameConfigLoadTest, ShippedConfigIsPlayable) {
  // No root is set here, so this reads the content root that SetUp found.
  const GameConfig& config = GameConfig::Load();
  EXPECT_GE(config.DefaultHotel, 2);
  EXPECT_GT(config.DefaultCash, 0);
  ASSERT_FALSE(config.Hotels.empty());
  // Collects the scene indexes for two checks: insert reports false for an index already present,
  // which catches a gym listed twice, and the set is searched below for the gym a new game starts
  // in.
  std::set<int> scenes;
  for (const HotelConfig& hotel : config.Hotels) {
    EXPECT_GE(hotel.SceneIndex, 2);
    EXPECT_FALSE(hotel.Label.empty());
    EXPECT_FALSE(hotel.Icon.empty());
    EXPECT_TRUE(scenes.insert(hotel.SceneIndex).second) << "scene " << hotel.SceneIndex << " listed twice";
  }
  // DefaultHotel is matched against the SceneIndex values, not against positions in the Hotels
  // list.
  EXPECT_TRUE(scenes.count(config.DefaultHotel)) << "the first gym is in the gym list";
  // Stricter than binding, which accepts an InventoryMax of 0: such a config loads, but the player
  // could carry nothing.
  EXPECT_GT(config.InventoryMax, 0);
  EXPECT_GT(config.ToiletVisitsCountMax, 0);
  EXPECT_GT(config.minCashCollectRate, 0);
  EXPECT_GT(config.minCashSpendRate, 0);
  // Binding would also take a SplashScreenDuration of 0, but the shipped file must give a positive
  // one. A new radius, speed or duration has to be added to this list to be checked.
  for (const float positive :
       {config.CashPileRadius, config.ReceptionItemRadius, config.BuyUpdateRadius, config.RoomItemRadius,
        config.ToiletCabineRadius, config.UtilityInventoryRadius, config.ElevatorItemRadius,
        config.EntityRadius, config.cashCollectDuration, config.cashSpendDuration, config.PlayerWalkSpeed,
        config.PlayerRotationSpeed, config.CustomerWalkSpeed, config.SplashScreenDuration,
        config.ToiletPaperFlyTime}) {
    EXPECT_GT(positive, 0.0f);
  }
}

}  // namespace
}  // namespace Game
