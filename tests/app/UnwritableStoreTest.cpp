#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameBinary.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::RunGame;

// The game must not play on with a store it cannot write: it would keep nothing. It stops at start-up in
// one line naming the file and the reason, and leaves the store as it was.
TEST(UnwritableStore, StopsTheStartNamingTheFileAndTheReason) {
  engine::ScopedTempDir data;
  const std::string run = "--headless --frames 5 --data-dir " + data.path().string();
  ASSERT_EQ(RunGame(run).exitCode, 0);
  const auto store = data.path() / "prefs.sqlite3";
  const std::string before = ReadBytes(store);

  // Another program holds the store's write lock for longer than the game waits for it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto locked = RunGame(run);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(locked.exitCode, 1);
  EXPECT_EQ(locked.output,
            "gymkeeper: PlayerPrefs: cannot open " + store.string() + ": database is locked\n");

  // Permission bits do not stop root, so the file is made immutable where that is allowed.
  if (std::system(("chattr +i " + store.string() + " 2>/dev/null").c_str()) == 0) {
    const auto readOnly = RunGame(run);
    std::system(("chattr -i " + store.string()).c_str());
    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_EQ(readOnly.output, "gymkeeper: PlayerPrefs: cannot open " + store.string() +
                                   ": the file cannot be written (Operation not permitted)\n");
  }
  EXPECT_EQ(ReadBytes(store), before);
  EXPECT_EQ(RunGame(run).exitCode, 0) << "once the store is free again the game starts";
}

}  // namespace
