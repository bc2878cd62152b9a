/*
 * Checks how the saved game is read from and written to the PlayerPrefs store. A GameModel has two
 * kinds of data: the JSON record under "model", which Load reads and Save writes as a whole, and
 * separate keys per hotel, place or flag, which each call reads or writes directly. The fixture
 * opens a new store in a temporary directory for each test, and all models in a test share it. The
 * later tests damage the record through a raw SQLite connection and follow what Load does: keep
 * the record, copy and reset the store, or refuse to save over it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameModel.h"
#include "support/LogCapture.h"
#include "tests/engine/ScopedTempDir.h"

namespace Game {
namespace {

using engine::PlayerPrefs;
using testing_support::LogCapture;

// The store is process-wide, so TearDown closes it before the fixture, and with it _dir, is
// destroyed. The config is filled in by hand so that expected values such as Cash 150 do not
// depend on a config file.
class GameModelTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::Open(_dir.path());
    _config.DefaultCash = 150;
    _config.DefaultHotel = 2;
    _config.InventoryMax = 4;  // as shipped
  }
  void TearDown() override { PlayerPrefs::Close(); }

  // The store files of the data dir whose names start with prefix.
  std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(_dir.path())) {
      if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
    }
    return files;
  }

  engine::ScopedTempDir _dir;
  GameConfig _config;
};

// Skips Load, so neither the record nor the config matters. The per-key calls need only Hotel from
// the model, which lets two such models act as two hotels over one store.
GameModel ModelInHotel(int32_t hotel) {
  GameModel model;
  model.Hotel = hotel;
  return model;
}

TEST_F(GameModelTest, FreshInstallStartsFromTheConfigAndEveryKeyDefault) {
  const GameModel model = GameModel::Load(_config);

  EXPECT_EQ(model.Cash, 150);
  EXPECT_EQ(model.Hotel, 2);
  EXPECT_TRUE(model.Inventories.empty());
  // A level starts at 1, while progress, place levels and counts start at 0.
  EXPECT_EQ(model.LoadLvl(), 1);
  EXPECT_EQ(model.LoadProgress(), 0);
  EXPECT_EQ(model.LoadPlaceLvl("Hotel2Room1"), 0);
  EXPECT_FALSE(model.LoadPlaceIsUsed("Hotel2Room1"));
  EXPECT_EQ(model.LoadPlaceVisualIndex("Hotel2Room1"), 0);
  EXPECT_EQ(model.LoadPlaceCash("Hotel2Room1"), 0);
  EXPECT_EQ(model.LoadVisitsCount("Hotel2Room1Cabine0"), 0);
  for (const std::string& flag :
       {model.IS_FOCUSED_FIRST_CUSTOMER, model.IS_FOCUSED_FIRST_CLEAN, model.IS_FOCUSED_FIRST_RECEPTION}) {
    EXPECT_FALSE(model.GetBoolFirstTime(flag)) << flag;
  }
  // Only area 1 and equipment 0 of the current hotel count as bought.
  EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel2Area1"));
  EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel2Equipment0"));
  EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel2Area2"));
  EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel2Room1"));
  EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel3Area1"));
  // The same id is not bought when asked through a model in hotel 2, since the free default
  // depends on the model's Hotel and not on the id alone.
  EXPECT_TRUE(ModelInHotel(3).LoadPlaceIsPurchased("Hotel3Area1"));
  EXPECT_FALSE(PlayerPrefs::HasKey("model")) << "loading alone stores nothing";
}

// The id is "Hotel", the hotel number, the type's name and the entity number, joined without
// separators or padding: 12, Elevator and 13 give "Hotel12Elevator13". These ids become parts of
// store keys, so a changed spelling would cut existing saves off from their places.
TEST_F(GameModelTest, EntityIdentifiers) {
  struct Case {
    int32_t hotel;
    EntityType type;
    int32_t number;
    const char* id;
  };
  for (const Case& c :
       {Case{2, EntityType::Room, 3, "Hotel2Room3"}, Case{3, EntityType::Area, 1, "Hotel3Area1"},
        Case{2, EntityType::Equipment, 0, "Hotel2Equipment0"},
        Case{2, EntityType::Reception, 0, "Hotel2Reception0"},
        Case{12, EntityType::Elevator, 13, "Hotel12Elevator13"},
        Case{4, EntityType::Cleaner, 2, "Hotel4Cleaner2"},
        Case{4, EntityType::Utility, 0, "Hotel4Utility0"}}) {
    EXPECT_EQ(GameModel::GenerateEntityID(c.hotel, c.type, c.number), c.id);
  }
}

// The stored games are read by key name, so every write must land under exactly its key.
TEST_F(GameModelTest, WritesLandUnderTheirKeys) {
  // The model can be const because these values live in the store and not in its fields; each Save
  // call writes straight through.
  const GameModel model = ModelInHotel(2);
  model.SaveLvl(4);
  model.SaveProgress(37);
  model.SavePlaceLvl("Hotel2Room1", 3);
  model.SavePlaceIsPurchased("Hotel2Room1");
  model.SavePlaceIsUsed("Hotel2Room1", 1);
  model.SavePlaceVisualIndex("Hotel2Room1", 2);
  model.SavePlaceCash("Hotel2Room1", 640);
  model.SaveVisitsCount("Hotel2Toilet1Cabine0", 5);
  model.SetBoolFirstTime(model.IS_FOCUSED_FIRST_CLEAN);

  // Keys for level and progress end in the model's hotel number, while place keys end in the id
  // passed in. Reading with -1 as the fallback makes a missing key fail, since none of the
  // expected values is -1. Pile cash is checked apart because it is stored as text.
  const std::vector<std::pair<const char*, int32_t>> ints = {{"HotelLvl2", 4},
                                                             {"HotelProgress2", 37},
                                                             {"LvlHotel2Room1", 3},
                                                             {"IsPurchasedHotel2Room1", 1},
                                                             {"IsUsedHotel2Room1", 1},
                                                             {"VisualIndexHotel2Room1", 2},
                                                             {"VisitsCountHotel2Toilet1Cabine0", 5},
                                                             {"isFocusedFirstClean", 1}};
  for (const auto& [key, value] : ints) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
  EXPECT_EQ(PlayerPrefs::GetString("CashHotel2Room1"), "640");

  EXPECT_EQ(model.LoadLvl(), 4);
  EXPECT_EQ(model.LoadProgress(), 37);
  EXPECT_EQ(model.LoadPlaceLvl("Hotel2Room1"), 3);
  EXPECT_TRUE(model.LoadPlaceIsPurchased("Hotel2Room1"));
  EXPECT_TRUE(model.LoadPlaceIsUsed("Hotel2Room1"));
  EXPECT_EQ(model.LoadPlaceVisualIndex("Hotel2Room1"), 2);
  EXPECT_EQ(model.LoadPlaceCash("Hotel2Room1"), 640);
  EXPECT_EQ(model.LoadVisitsCount("Hotel2Toilet1Cabine0"), 5);
  EXPECT_TRUE(model.GetBoolFirstTime("isFocusedFirstClean"));
  EXPECT_FALSE(model.GetBoolFirstTime("isFocusedFirstCustomer"));

  // Another hotel keeps its own level and progress, and this hotel's stay as they were.
  const GameModel other = ModelInHotel(3);
  // Hotel 3 has no level key yet, so it reads the default 1 and not hotel 2's 4. Saving 2 for it
  // must then leave that 4 alone.
  EXPECT_EQ(other.LoadLvl(), 1);
  EXPECT_EQ(other.LoadProgress(), 0);
  other.SaveLvl(2);
  EXPECT_EQ(model.LoadLvl(), 4);
}

// Place flags are compared with 1, whereas first-time flags are compared with 0. A stored 2 is
// therefore false for the first kind and true for the second, so the two readers cannot share one
// test.
TEST_F(GameModelTest, StoredFlagsReadByTheirOwnRule) {
  const GameModel model = ModelInHotel(2);
  PlayerPrefs::SetInt("IsUsedHotel2Room1", 2);
  PlayerPrefs::SetInt("IsPurchasedHotel2Room1", 2);
  PlayerPrefs::SetInt("isFocusedFirstCustomer", 2);
  PlayerPrefs::SetInt("isFocusedFirstReception", -1);

  EXPECT_FALSE(model.LoadPlaceIsUsed("Hotel2Room1")) << "only 1 means used";
  EXPECT_FALSE(model.LoadPlaceIsPurchased("Hotel2Room1")) << "only 1 means bought";
  EXPECT_TRUE(model.GetBoolFirstTime("isFocusedFirstCustomer")) << "any non-zero flag is set";
  EXPECT_TRUE(model.GetBoolFirstTime("isFocusedFirstReception"));

  model.SavePlaceIsUsed("Hotel2Room1", 0);
  EXPECT_FALSE(model.LoadPlaceIsUsed("Hotel2Room1"));
}

TEST_F(GameModelTest, PileCashIsSixtyFourBitText) {
  const GameModel model = ModelInHotel(2);
  // 3'000'000'000 does not fit in a signed 32-bit integer, which is why piles are kept as text and
  // not through SetInt. The two limits and -5 show that the full signed range comes back
  // unchanged.
  for (const int64_t cash : {int64_t{3'000'000'000}, INT64_MAX, INT64_MIN, int64_t{-5}, int64_t{0}}) {
    model.SavePlaceCash("Hotel2Reception0", cash);
    EXPECT_EQ(PlayerPrefs::GetString("CashHotel2Reception0"), std::to_string(cash));
    EXPECT_EQ(model.LoadPlaceCash("Hotel2Reception0"), cash);
  }
  // A damaged pile reads as empty and says which key holds what, instead of stopping the gym.
  for (const char* bad : {"", "12abc", " 5", "+5", "1e3", "9223372036854775808", "ten"}) {
    PlayerPrefs::SetString("CashHotel2Reception0", bad);
    // Created anew in each round, so the count of one line belongs to this value alone.
    LogCapture log;
    EXPECT_EQ(model.LoadPlaceCash("Hotel2Reception0"), 0) << "\"" << bad << "\"";
    ASSERT_EQ(log.lines.size(), 1u) << "\"" << bad << "\"";
    EXPECT_EQ(log.lines[0].type, engine::LogType::Error);
    EXPECT_EQ(log.lines[0].condition, "GameModel: stored \"CashHotel2Reception0\" is \"" + std::string(bad) +
                                          "\", not a decimal 64-bit integer; the pile reads as 0");
    EXPECT_EQ(PlayerPrefs::GetString("CashHotel2Reception0"), bad) << "the stored text is kept";
  }
}

TEST_F(GameModelTest, PricePaidIsStoredUntilDeleted) {
  const GameModel model = ModelInHotel(2);
  EXPECT_EQ(model.LoadPlacePricePaid("Hotel2Area2"), 0) << "absent in old stores";
  model.SavePlacePricePaid("Hotel2Area2", 70);
  EXPECT_EQ(PlayerPrefs::GetInt("PricePaidHotel2Area2"), 70);
  EXPECT_EQ(ModelInHotel(3).LoadPlacePricePaid("Hotel2Area2"), 70) << "keyed by id alone";
  // Deleting removes the key itself; writing 0 would read the same through LoadPlacePricePaid but
  // would fail the HasKey check.
  model.DeletePlacePricePaid("Hotel2Area2");
  EXPECT_FALSE(PlayerPrefs::HasKey("PricePaidHotel2Area2"));
}

// The stored text is compared character by character, so member order, spacing and enum numbers
// are all part of the save format. Towel is written as 2 and ToiletPaper as 1, which turns towel,
// towel, paper into [2,2,1]. Renumbering the enum would change the meaning of lists already saved.
TEST_F(GameModelTest, RecordRoundTripsInItsStoredShape) {
  GameModel model;
  model.Cash = 250;
  model.Hotel = 2;
  model.Inventories = {InventoryType::Towel, InventoryType::Towel, InventoryType::ToiletPaper};
  model.Save();

  EXPECT_EQ(
      PlayerPrefs::GetString("model"),
      R"({"Cash":250,"Hotel":2,"Inventories":[2,2,1],"IS_FOCUSED_FIRST_CUSTOMER":"isFocusedFirstCustomer",)"
      R"("IS_FOCUSED_FIRST_CLEAN":"isFocusedFirstClean","IS_FOCUSED_FIRST_RECEPTION":"isFocusedFirstReception"})");

  // Reopening reads from the file, not from anything the process still holds.
  PlayerPrefs::Close();
  PlayerPrefs::Open(_dir.path());
  const GameModel loaded = GameModel::Load(_config);
  EXPECT_EQ(loaded.Cash, 250) << "a stored record wins over the config's defaults";
  EXPECT_EQ(loaded.Hotel, 2);
  EXPECT_EQ(loaded.Inventories, model.Inventories);
  EXPECT_EQ(loaded.ToRecord(), model.ToRecord());
}

TEST_F(GameModelTest, MissingMembersKeepConstructionValuesAndUnknownOnesAreIgnored) {
  // The unknown Bonus holds a nested object and array, so the reader has to skip a whole value,
  // not just a number. Cash -40 is taken as it is, without a lower limit. The flag member replaces
  // the key name held in the model, here with "c".
  PlayerPrefs::SetString("model",
                         R"({"Hotel":3,"Bonus":{"x":[1,"y"]},"Cash":-40,"IS_FOCUSED_FIRST_CLEAN":"c"})");
  const GameModel loaded = GameModel::Load(_config);
  EXPECT_EQ(loaded.Cash, -40);
  EXPECT_EQ(loaded.Hotel, 3);
  EXPECT_TRUE(loaded.Inventories.empty());
  EXPECT_EQ(loaded.IS_FOCUSED_FIRST_CLEAN, "c");
  EXPECT_EQ(loaded.IS_FOCUSED_FIRST_CUSTOMER, "isFocusedFirstCustomer");

  // An empty object is a record: construction values, not the config's.
  PlayerPrefs::SetString("model", "{}");
  const GameModel empty = GameModel::Load(_config);
  EXPECT_EQ(empty.Cash, 0);
  // Load hands back Hotel 0 unchanged; fitting the number to the existing gym scenes is not its
  // job.
  EXPECT_EQ(empty.Hotel, 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("model")) << "a readable record is never reset";
}

// Runs sql on a separate raw connection to the store of dir (closed meanwhile) and returns the first column
// of its first row.
std::string Raw(const std::filesystem::path& dir, const std::string& sql) {
  const bool wasOpen = PlayerPrefs::IsOpen();
  PlayerPrefs::Close();
  sqlite3* db = nullptr;
  sqlite3_open((dir / "prefs.sqlite3").c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  std::string first;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
    first = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  // Reopens the directory passed in, not the one that was open before. After a call on another
  // directory, PlayerPrefs stays there until the next Raw or Open call.
  if (wasOpen) PlayerPrefs::Open(dir);
  return first;
}

// Stored records, each as an SQL literal as quote() writes it. A readable one is kept as it is; an
// unreadable one wipes the store, but only after a complete copy of the store is kept beside it.
TEST_F(GameModelTest, StoredRecordsAreKeptOrCopiedOnceThenReset) {
  struct Record {
    std::string literal;
    bool readable;
  };
  // '42' is text that holds a JSON number, while 42, 2.5 and X'7B7D' are an integer, a real and a
  // blob; quote() keeps these kinds apart, so the literals can be compared later. 3000000000 is
  // valid JSON but above 2147483647, the largest signed 32-bit value. The 600 nested brackets are
  // balanced, so they test depth and not syntax.
  const std::vector<Record> records = {
      {"'{}'", true},
      {R"('{"Cash":7,"Bonus":[1]}')", true},
      {R"('{"Cash":250')", false},
      {"'[1,2]'", false},
      {"'42'", false},
      {"''", false},
      {R"('{"Cash":"lots"}')", false},
      {R"('{"Cash":3000000000}')", false},
      {R"('{"Inventories":5}')", false},
      {R"('{"Inventories":[2,"Towel"]}')", false},
      {R"('{"IS_FOCUSED_FIRST_CLEAN":1}')", false},
      {R"('{"Hotel":null}')", false},
      {"'" + std::string(600, '[') + std::string(600, ']') + "'", false},
      {"42", false},
      {"2.5", false},
      {"X'7B7D'", false},
  };
  const std::regex copyName(R"(prefs\.sqlite3\.unreadable-\d{8}T\d{6}\.\d{3}Z(-\d+)?)");
  for (const Record& record : records) {
    SCOPED_TRACE(record.literal.substr(0, 40));
    // Copies from earlier rounds are removed so that the count of exactly one below refers to this
    // record.
    for (const auto& old : FilesStartingWith("prefs.sqlite3.unreadable-")) std::filesystem::remove(old);
    // Written past PlayerPrefs, because SetString could not store an integer, real or blob under
    // "model". The other three keys show whether a reset wipes the whole store or just the record.
    Raw(_dir.path(), "INSERT OR REPLACE INTO prefs VALUES ('model', " + record.literal +
                         "), ('HotelLvl2', 5), ('CashHotel2Room1', '900'), ('sa_l', 1)");

    LogCapture log;
    const GameModel model = GameModel::Load(_config);

    const auto copies = FilesStartingWith("prefs.sqlite3.unreadable-");
    if (record.readable) {
      EXPECT_TRUE(copies.empty());
      EXPECT_TRUE(log.lines.empty());
      EXPECT_EQ(Raw(_dir.path(), "SELECT quote(value) FROM prefs WHERE key = 'model'"), record.literal);
      continue;
    }
    EXPECT_EQ(model.Cash, 150);
    EXPECT_EQ(model.Hotel, 2);
    for (const char* key : {"model", "HotelLvl2", "CashHotel2Room1", "sa_l"}) {
      EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    ASSERT_EQ(copies.size(), 1u);
    const std::filesystem::path copy = copies.front();
    // regex_match has to cover the entire name, so leftover side files with a further suffix would
    // fail here.
    EXPECT_TRUE(std::regex_match(copy.filename().string(), copyName)) << copy;
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, engine::LogType::Exception);
    EXPECT_NE(log.lines[0].condition.find(copy.string()), std::string::npos) << log.lines[0].condition;

    // The copy alone is a working store that holds everything as it was before the reset.
    const std::filesystem::path restored = _dir.path() / "restored";
    std::filesystem::remove_all(restored);
    std::filesystem::create_directories(restored);
    std::filesystem::copy_file(copy, restored / "prefs.sqlite3");
    // Sorting by key in the inner query gives a fixed order, with capitals before lower case:
    // Cash, Hotel, model, sa_l. quote() shows types too, so '900' must still be text and 5 still
    // an integer.
    EXPECT_EQ(Raw(restored,
                  "SELECT group_concat(key || '=' || quote(value), ' ') FROM "
                  "(SELECT * FROM prefs ORDER BY key)"),
              "CashHotel2Room1='900' HotelLvl2=5 model=" + record.literal + " sa_l=1");
  }
}

// A carried list longer than the player can hold keeps its bottom items, says what it left off, and
// the stored text stays as it was (the game writes the shorter list when it next saves).
TEST_F(GameModelTest, ACarriedListPastInventoryMaxKeepsItsBottomAndTheStoredText) {
  struct Case {
    size_t stored;
    int32_t most;
    std::string warning;  // empty: nothing is logged
  };
  // The limit itself is allowed: 4 of 4 logs nothing. For 100000 stored and 4 allowed, the warning
  // must count 100000 - 4 = 99996 left off. A limit of 0 gives an empty list and still counts as a
  // readable record.
  const std::vector<Case> cases = {
      {3, 4, ""},
      {4, 4, ""},
      {100000, 4,
       "GameModel: the saved game carries 100000 items, but at most 4 can be carried (InventoryMax); the "
       "99996 "
       "above them are left off"},
      {2, 0,
       "GameModel: the saved game carries 2 items, but at most 0 can be carried (InventoryMax); the 2 above "
       "them are left off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " stored, " + std::to_string(c.most) + " at most");
    // A toilet paper at the bottom, towels above it.
    std::string list = "1";
    for (size_t i = 1; i < c.stored; ++i) list += ",2";
    const std::string record = R"({"Cash":9,"Inventories":[)" + list + "]}";
    PlayerPrefs::SetString("model", record);
    PlayerPrefs::Save();
    _config.InventoryMax = c.most;

    LogCapture log;
    const GameModel model = GameModel::Load(_config);

    std::vector<InventoryType> expected;
    // The cast gives both arguments of std::min the same type, as the template requires; the
    // limits in these cases are not negative.
    for (size_t i = 0; i < std::min(c.stored, static_cast<size_t>(c.most)); ++i)
      expected.push_back(i == 0 ? InventoryType::ToiletPaper : InventoryType::Towel);
    EXPECT_EQ(model.Inventories, expected);
    EXPECT_EQ(model.Cash, 9);
    if (c.warning.empty()) {
      EXPECT_TRUE(log.lines.empty());
    } else {
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_EQ(log.lines[0].type, engine::LogType::Warning);
      EXPECT_EQ(log.lines[0].condition, c.warning);
    }
    EXPECT_EQ(PlayerPrefs::GetString("model"), record);
  }
}

// With no room on the disk for a copy, an unreadable record stays exactly as it was: nothing is wiped,
// and the fresh model this run plays with never saves over it.
TEST_F(GameModelTest, AnUnreadableRecordThatCannotBeCopiedIsNeverWrittenOver) {
  // The fillers hold at least 1000 * 50 = 50000 bytes of values, which makes the store larger than
  // the 32 KiB asserted below and so well over the 16 KiB limit. A smaller store might be copied
  // in full, and the failure would never happen.
  for (int i = 0; i < 1000; ++i) PlayerPrefs::SetString("Filler" + std::to_string(i), std::string(50, 'v'));
  Raw(_dir.path(), R"(INSERT OR REPLACE INTO prefs VALUES ('model', '{"Cash":250'), ('HotelLvl2', 5))");
  ASSERT_GT(std::filesystem::file_size(_dir.path() / "prefs.sqlite3"), 32u * 1024u);

  // Files of this process may grow to 16 KiB while the model loads: the copy of the store cannot be made.
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged process can
  // raise the soft one again afterwards.
  small.rlim_cur = 16 * 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  LogCapture log;
  GameModel model = GameModel::Load(_config);
  // The limit and the signal handler are put back before any check, since a failed ASSERT returns
  // from the test at once. This also comes before the Save below, so the record survives because
  // the model declines to write and not because the disk is still limited.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousSignal);

  EXPECT_EQ(model.Cash, 150);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].condition.find("copying the store failed"), std::string::npos)
      << log.lines[0].condition;
  EXPECT_NE(log.lines[0].condition.find("not written over this run"), std::string::npos);
  model.Cash = 999;
  model.Save();
  // Read through a separate connection after the store is closed, so the result is what the file
  // holds and not a value kept in memory. HotelLvl2 still being 5 shows that the rest of the store
  // was not wiped either.
  EXPECT_EQ(Raw(_dir.path(), "SELECT value FROM prefs WHERE key = 'model'"), R"({"Cash":250)");
  EXPECT_EQ(PlayerPrefs::GetInt("HotelLvl2"), 5);
}

}  // namespace
}  // namespace Game
