/*
 * Checks a key-value store from two sides: through PlayerPrefs itself, and through raw SQLite
 * connections and file bytes that show what reached the disk. PlayerPrefs is one store for the
 * whole process, opened on a folder and closed again, so a test closes it before a raw connection
 * touches the file and reopens it to read values back from disk. The fixture opens and closes it
 * around its tests; the tests without a fixture manage that themselves.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

// A test may close the store itself, so the Close in TearDown has to accept a closed one. TearDown
// runs before _dir is destroyed, so the store is closed while its folder still exists.
class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Open(_dir.path()); }
  void TearDown() override { PlayerPrefs::Close(); }

  std::filesystem::path StoreFile() const { return _dir.path() / "prefs.sqlite3"; }

  ScopedTempDir _dir;
};

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// Runs one query on a separate, raw connection and returns the first column of each row.
std::vector<std::string> RawQuery(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  std::vector<std::string> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // A NULL column comes back as a null pointer, which std::string must not be given. The text
    // belongs to SQLite and lasts until the next step, so it is copied into rows.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    rows.emplace_back(text ? text : "NULL");
  }
  // The statement goes first: sqlite3_close refuses to close a connection that still has one.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Runs SQL on a separate, raw connection (the store must be closed).
void RawExecute(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocates the message, so it is freed with sqlite3_free, which accepts the null left
  // when there was no error.
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, ValuesRoundTripByType) {
  // The length is given because a plain literal would end at the NUL and leave just the letter a.
  const std::string withNul("a\0b", 3);
  PlayerPrefs::SetInt("Money", 1250);
  PlayerPrefs::SetInt("Min", std::numeric_limits<int32_t>::min());
  PlayerPrefs::SetInt("Max", std::numeric_limits<int32_t>::max());
  PlayerPrefs::SetFloat("Volume", 0.75f);
  PlayerPrefs::SetFloat("Tiny", 1.0e-30f);
  PlayerPrefs::SetFloat("Infinite", std::numeric_limits<float>::infinity());
  PlayerPrefs::SetString("Name", "Gym \"Olymp\"; DROP TABLE prefs; --");
  PlayerPrefs::SetString("Unicode", "Kraftraum \xc3\xbc \xf0\x9f\x92\xaa");
  PlayerPrefs::SetString("Empty", "");
  PlayerPrefs::SetString(withNul, withNul);

  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 1250);
  EXPECT_EQ(PlayerPrefs::GetInt("Min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(PlayerPrefs::GetInt("Max"), std::numeric_limits<int32_t>::max());
  // Exact comparison holds because a float widens to SQLite's 64-bit real and comes back without
  // loss.
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 1.0e-30f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Infinite"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Gym \"Olymp\"; DROP TABLE prefs; --");
  EXPECT_EQ(PlayerPrefs::GetString("Unicode"), "Kraftraum \xc3\xbc \xf0\x9f\x92\xaa");
  EXPECT_EQ(PlayerPrefs::GetString("Empty", "default"), "");
  EXPECT_EQ(PlayerPrefs::GetString(withNul), withNul);
  EXPECT_FALSE(PlayerPrefs::HasKey("a")) << "a key is matched by all its bytes";

  PlayerPrefs::SetInt("Money", 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 7) << "setting again replaces";
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  PlayerPrefs::SetInt("Int", 3);
  PlayerPrefs::SetFloat("Float", 2.5f);
  PlayerPrefs::SetString("Text", "12");

  EXPECT_EQ(PlayerPrefs::GetInt("Missing", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("Missing", -1.5f), -1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "none"), "none");

  // No conversion takes place: 2.5 is not cut to 2 and the text 12 is not parsed, though both
  // could be.
  EXPECT_EQ(PlayerPrefs::GetInt("Float", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Text", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("Int", -1.5f), -1.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Text", -1.5f), -1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Int", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetString("Float", "none"), "none");

  PlayerPrefs::SetString("Int", "now a text");
  EXPECT_EQ(PlayerPrefs::GetInt("Int", -1), -1) << "a key takes the type of its latest value";
  EXPECT_EQ(PlayerPrefs::GetString("Int"), "now a text");
}

// Another program (or an older build) may have stored integers wider than 32 bits: they are no int of ours.
TEST_F(PlayerPrefsTest, IntegersOutside32BitsGiveTheDefault) {
  // The raw connection has to write to the file, and PlayerPrefs holds its lock while open.
  PlayerPrefs::Close();
  // The first two lie one step outside the int32_t range. Cutting them to 32 bits would turn
  // 2147483648 into -2147483648 and -2147483649 into 2147483647, plausible but wrong values. Edge
  // is the lowest value that still fits.
  RawExecute(StoreFile(),
             "INSERT INTO prefs VALUES('Big', 2147483648), ('Small', -2147483649), ('Edge', -2147483648)");
  PlayerPrefs::Open(_dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("Big", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Small", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("Edge", -1), std::numeric_limits<int32_t>::min());
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("Level", 4);
  PlayerPrefs::SetString("Gym", "North");
  EXPECT_TRUE(PlayerPrefs::HasKey("Level"));
  EXPECT_FALSE(PlayerPrefs::HasKey("level")) << "keys are case sensitive";

  PlayerPrefs::DeleteKey("Level");
  PlayerPrefs::DeleteKey("NeverSet");
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 9), 9);
  EXPECT_TRUE(PlayerPrefs::HasKey("Gym"));

  PlayerPrefs::SetFloat("Speed", 1.5f);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Gym"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Speed"));
  PlayerPrefs::SetInt("Level", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 1) << "the store is usable after DeleteAll";
}

TEST_F(PlayerPrefsTest, ValuesSurviveCloseAndOpen) {
  PlayerPrefs::SetInt("Money", 99);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  PlayerPrefs::SetString("Name", "Gymkeeper");
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::StorePath(), StoreFile());
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_EQ(PlayerPrefs::StorePath(), std::filesystem::path());

  PlayerPrefs::Open(_dir.path());
  EXPECT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 99);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Gymkeeper");
}

TEST_F(PlayerPrefsTest, FileHasTheSchemaAndStorageTypesSeenFromOutside) {
  PlayerPrefs::SetInt("Int", 5);
  PlayerPrefs::SetFloat("Float", 1.0f);
  PlayerPrefs::SetString("Text", "7");
  PlayerPrefs::Save();
  // The game holds the store's lock while it runs; other programs read it once it is closed.
  PlayerPrefs::Close();

  // SQLite keeps the text of the CREATE statement, so even a change of spacing inside its brackets
  // fails here.
  EXPECT_EQ(RawQuery(StoreFile(), "SELECT sql FROM sqlite_master WHERE type = 'table'"),
            std::vector<std::string>{
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID"});
  EXPECT_EQ(RawQuery(StoreFile(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  // The value column has no declared type, so SQLite stores what it is given: 1.0 stays real and
  // the text 7 stays text.
  EXPECT_EQ(RawQuery(StoreFile(), "SELECT key || '=' || typeof(value) FROM prefs ORDER BY key"),
            (std::vector<std::string>{"Float=real", "Int=integer", "Text=text"}));
  EXPECT_EQ(RawQuery(StoreFile(), "SELECT typeof(key) FROM prefs WHERE key = 'Int'"),
            std::vector<std::string>{"text"});
}

TEST_F(PlayerPrefsTest, NaNIsRefusedAndKeepsTheOldValue) {
  PlayerPrefs::SetFloat("Volume", 0.5f);
  // SQLite turns a bound NaN into NULL, which the NOT NULL value column cannot hold. The refusal
  // has to leave the old value untouched.
  EXPECT_THROW(PlayerPrefs::SetFloat("Volume", std::nanf("")), std::invalid_argument);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
}

TEST(PlayerPrefsClosedTest, UseWhileClosedIsAnError) {
  PlayerPrefs::Close();
  EXPECT_THROW(PlayerPrefs::GetInt("Money"), std::logic_error);
  EXPECT_THROW(PlayerPrefs::SetString("Name", "x"), std::logic_error);
  EXPECT_THROW(PlayerPrefs::Save(), std::logic_error);
}

TEST(PlayerPrefsCorruptTest, BrokenFileIsReportedAndLeftAsItWas) {
  // The 16 takes in the literal's closing NUL, which is part of SQLite's 16-byte signature, and 84
  // more bytes fill the 100-byte header. The file thus starts like a database, and Open has to
  // notice that the rest is not one.
  std::string headerThenGarbage = std::string("SQLite format 3", 16) + std::string(84, '\xff');
  headerThenGarbage += std::string(4000, 'x');
  const std::map<std::string, std::string> cases = {
      {"text file", "money=100\nvolume=0.5\n"},
      {"sqlite header then garbage", headerThenGarbage},
  };
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    ScopedTempDir dir;
    const std::filesystem::path file = dir.path() / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary) << bytes;

    try {
      PlayerPrefs::Open(dir.path());
      ADD_FAILURE() << "Open accepted a broken store";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find("not a database"), std::string::npos) << message;
    }
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(ReadBytes(file), bytes);
  }
}

// A value committed right before the process is killed outright is in the file afterwards.
TEST(PlayerPrefsCrashTest, SavedValueSurvivesSigkill) {
  ScopedTempDir dir;
  // An SQLite connection must not be carried across a fork, so none may be open here.
  PlayerPrefs::Close();
  // The pipe tells the parent that Save has returned in the child; a kill after a fixed delay
  // could come too early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    try {
      PlayerPrefs::Open(dir.path());
      PlayerPrefs::SetInt("Money", 4711);
      PlayerPrefs::SetString("Gym", "Harbour");
      PlayerPrefs::Save();
    } catch (...) {
      _exit(1);
    }
    const char byte = 'k';
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    for (;;) pause();
  }
  // With the parent's own write end closed, read returns 0 if the child dies early instead of
  // waiting for ever.
  close(ready[1]);
  char byte = 0;
  const ssize_t got = read(ready[0], &byte, 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Checked after the kill and the wait, so a failure here leaves no child process behind.
  ASSERT_EQ(got, 1) << "the child did not get to write its value";
  // Death by SIGKILL means the child never reached Close or any other cleanup, so the values read
  // below were stored by the time Save returned.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 4711);
  EXPECT_EQ(PlayerPrefs::GetString("Gym"), "Harbour");
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace engine
