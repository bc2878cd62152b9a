#include "engine/store/StoreRecovery.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "support/GameBinary.h"
#include "support/LogCapture.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::ReadBytes;

constexpr const char* kStore = "prefs.sqlite3";
constexpr const char* kCopy = "prefs.sqlite3.damaged-20250101T000000.000Z";

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::set<std::string> FileNames(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// A store with a damaged page among its rows, whose last write is only in its WAL.
void MakeDamagedStore(const std::filesystem::path& dir) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / kStore).c_str(), &db), SQLITE_OK);
  // Unsynced: the fixture is made faster than the disk flushes; the store under test syncs as it would.
  EXPECT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;"
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499) "
                         "INSERT INTO prefs SELECT printf('Key%04d', i), printf('%050d', i) FROM n",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('OnlyInTheWal', 7)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  std::fstream file(dir / kStore, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(4 * 4096 + 100);
  file << std::string(300, 'U');
}

// What a kill leaves at a step of the repair of dir's damaged store (its copies named as kCopy).
struct StoppedRepair {
  const char* step;
  void (*leave)(const std::filesystem::path& dir, const std::string& store, const std::string& wal);
  const char* logged;  // part of the line that tells what the start did about it
};

const StoppedRepair kStoppedRepairs[] = {
    {"copying the WAL",
     [](const std::filesystem::path& dir, const std::string&, const std::string& wal) {
       WriteBytes(dir / (std::string(kCopy) + "-wal.partial"), wal.substr(0, wal.size() / 2));
     },
     "stopped halfway left beside"},
    {"copying the store after its WAL",
     [](const std::filesystem::path& dir, const std::string& store, const std::string& wal) {
       WriteBytes(dir / (std::string(kCopy) + "-wal"), wal);
       WriteBytes(dir / (std::string(kCopy) + ".partial"), store.substr(0, store.size() / 2));
     },
     "stopped halfway left beside"},
    // The fresh store is complete and the damaged store's WAL is gone: repairing what is left would
    // lose the row that was only in the WAL.
    {"putting the repaired store in place",
     [](const std::filesystem::path& dir, const std::string&, const std::string&) {
       const std::filesystem::path scratch = dir / "scratch";
       std::filesystem::create_directory(scratch);
       std::filesystem::copy_file(dir / kStore, scratch / kStore);
       std::filesystem::copy_file(dir / (std::string(kStore) + "-wal"),
                                  scratch / (std::string(kStore) + "-wal"));
       sqlite3* raw = nullptr;
       sqlite3_open((scratch / kStore).c_str(), &raw);
       StoreRecovery::Recover(SqliteDatabase(raw), scratch / kStore, scratch / kCopy);
       std::filesystem::rename(scratch / kCopy, dir / kCopy);
       std::filesystem::rename(scratch / (std::string(kCopy) + "-wal"), dir / (std::string(kCopy) + "-wal"));
       std::filesystem::rename(scratch / kStore, dir / (std::string(kStore) + ".repaired"));
       std::filesystem::remove(scratch);
       std::filesystem::remove(dir / (std::string(kStore) + "-wal"));
     },
     "was stopped before the repaired store took its name"},
};

void StartAfter(const StoppedRepair& stopped) {
  ScopedTempDir dir;
  MakeDamagedStore(dir.path());
  const std::string store = ReadBytes(dir.path() / kStore);
  const std::string wal = ReadBytes(dir.path() / (std::string(kStore) + "-wal"));
  ASSERT_FALSE(wal.empty());
  stopped.leave(dir.path(), store, wal);

  LogCapture log;
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("OnlyInTheWal"), 7);
  EXPECT_TRUE(PlayerPrefs::HasKey("Key0000") && PlayerPrefs::HasKey("Key0499"));
  PlayerPrefs::Close();

  std::set<std::string> copies = FileNames(dir.path());
  EXPECT_EQ(copies.erase(kStore), 1u);
  ASSERT_EQ(copies.size(), 2u) << "one copy and its WAL, nothing else: " << testing::PrintToString(copies);
  const std::string copy = *copies.begin();
  EXPECT_TRUE(copy.starts_with("prefs.sqlite3.damaged-")) << copy;
  EXPECT_EQ(*copies.rbegin(), copy + "-wal");
  EXPECT_EQ(ReadBytes(dir.path() / copy), store);
  EXPECT_EQ(ReadBytes(dir.path() / (copy + "-wal")), wal);
  bool told = false;
  for (const auto& line : log.lines) told = told || line.condition.find(stopped.logged) != std::string::npos;
  EXPECT_TRUE(told) << stopped.logged;
}

// A kill in the middle of a repair: the next start tidies what it left, keeps one whole copy of the
// damaged store and its WAL, and every row that could be read, the one only in the WAL included.
TEST(StoreRecoveryTest, StartAfterAStoppedRepairTidiesUpAndKeepsEveryRow) {
  for (const StoppedRepair& stopped : kStoppedRepairs) {
    SCOPED_TRACE(stopped.step);
    StartAfter(stopped);
  }
}

}  // namespace
}  // namespace engine
