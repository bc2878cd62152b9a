#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "support/FailingWriteVfs.h"
#include "support/GameBinary.h"
#include "support/LogCapture.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::ReadBytes;

std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                     const std::string& prefix) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
  return files;
}

// The first column of the one row of sql, on a separate raw connection to a closed store.
std::string RawValue(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string value = "(no row)";
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

std::string KeyName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "Key%04d", i);
  return name;
}

// A small file system of its own, so the disk can really run full; needs the right to mount (root).
class ScopedTmpfs {
 public:
  ScopedTmpfs(const std::filesystem::path& where, const char* size) : _path(where) {
    const std::string options = std::string("size=") + size;
    if (::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0)
      _mounted = true;
    else
      _whyNot = std::strerror(errno);
  }
  ~ScopedTmpfs() {
    if (_mounted) ::umount2(_path.c_str(), MNT_DETACH);
  }
  ScopedTmpfs(const ScopedTmpfs&) = delete;
  ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

  bool mounted() const { return _mounted; }
  const std::string& whyNot() const { return _whyNot; }

 private:
  std::filesystem::path _path;
  bool _mounted = false;
  std::string _whyNot;
};

// Grows a file until the disk refuses a byte more, and gives space back on demand.
class DiskFiller {
 public:
  explicit DiskFiller(const std::filesystem::path& file)
      : _fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)) {
    const std::string chunk(4096, 'f');
    ssize_t written = 0;
    while ((written = ::write(_fd, chunk.data(), chunk.size())) > 0) _size += written;
  }
  ~DiskFiller() { ::close(_fd); }
  DiskFiller(const DiskFiller&) = delete;
  DiskFiller& operator=(const DiskFiller&) = delete;

  void GiveBack(off_t bytes) {
    _size -= bytes;
    ASSERT_EQ(::ftruncate(_fd, _size), 0);
  }

 private:
  int _fd;
  off_t _size = 0;
};

class PlayerPrefsFaultTest : public testing::Test {
 protected:
  void TearDown() override { PlayerPrefs::Close(); }

  std::filesystem::path StoreFile() const { return _dir.path() / "prefs.sqlite3"; }

  ScopedTempDir _dir;
};

// One page in the middle of the table overwritten, as a bad sector or a stray write would leave it.
TEST_F(PlayerPrefsFaultTest, DamagedStoreIsCopiedOnceAndItsReadableRowsMoveToAFreshStore) {
  constexpr int kKeys = 2000;
  PlayerPrefs::Open(_dir.path());
  for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetString(KeyName(i), std::string(50, 'v'));
  PlayerPrefs::Close();
  ASSERT_FALSE(std::filesystem::exists(StoreFile().string() + "-wal"));
  {
    std::fstream file(StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4 * 4096 + 100);
    file << std::string(300, 'U');
  }
  const std::string damaged = ReadBytes(StoreFile());

  LogCapture log;
  PlayerPrefs::Open(_dir.path());

  const auto copies = FilesStartingWith(_dir.path(), "prefs.sqlite3.damaged-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadBytes(copies[0]), damaged) << "the copy is the damaged file as it was";
  int kept = 0;
  for (int i = 0; i < kKeys; ++i) kept += PlayerPrefs::HasKey(KeyName(i)) ? 1 : 0;
  EXPECT_TRUE(PlayerPrefs::HasKey(KeyName(0)) && PlayerPrefs::HasKey(KeyName(kKeys - 1)))
      << "rows on both sides of the damaged page are kept";
  EXPECT_GT(kept, kKeys * 9 / 10);
  EXPECT_LT(kept, kKeys) << "the rows of the damaged page cannot be read";
  EXPECT_EQ(PlayerPrefs::GetString(KeyName(kKeys - 1)), std::string(50, 'v'));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].type, LogType::Error);
  EXPECT_TRUE(std::regex_match(
      log.lines[0].condition,
      std::regex("PlayerPrefs: " + StoreFile().string() +
                 R"( was damaged \(On tree page 5 cell \d+: .+\); a copy is at )" + copies[0].string() +
                 " and the " + std::to_string(kept) + " rows that could be read are in a fresh store")))
      << log.lines[0].condition;

  PlayerPrefs::SetInt("AfterRepair", 1);
  PlayerPrefs::Close();
  EXPECT_EQ(RawValue(StoreFile(), "PRAGMA quick_check"), "ok");
  log.lines.clear();
  PlayerPrefs::Open(_dir.path());
  EXPECT_TRUE(log.lines.empty()) << "the next start is a normal one";
  EXPECT_EQ(FilesStartingWith(_dir.path(), "prefs.sqlite3.damaged-").size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt("AfterRepair"), 1);
}

// The disk fills up while a copy of the store is written: whatever was written stays under a temporary
// name, so no file that looks like a complete copy is ever half of one.
TEST_F(PlayerPrefsFaultTest, CopyThatFailsPartwayNeverTakesItsName) {
  PlayerPrefs::Open(_dir.path());
  for (int i = 0; i < 2000; ++i) PlayerPrefs::SetString(KeyName(i), std::string(50, 'v'));
  PlayerPrefs::Close();  // the WAL goes into the file, so the copy is the file alone
  PlayerPrefs::Open(_dir.path());
  ASSERT_GT(std::filesystem::file_size(StoreFile()), 64u * 1024u);

  // Files of this process may grow to 16 KiB; a write past that fails instead of raising SIGXFSZ.
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  small.rlim_cur = 16 * 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  bool threw = false;
  try {
    PlayerPrefs::KeepCopy("unreadable");
  } catch (const std::exception&) {
    threw = true;
  }
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousSignal);

  EXPECT_TRUE(threw);
  for (const auto& file : FilesStartingWith(_dir.path(), "prefs.sqlite3.unreadable-"))
    EXPECT_TRUE(file.string().ends_with(".partial")) << file;
  const std::filesystem::path copy = PlayerPrefs::KeepCopy("unreadable");
  EXPECT_EQ(ReadBytes(copy), ReadBytes(StoreFile())) << "with room again the copy is whole";
}

// A store that another program holds, or that cannot be written at all, refuses to open and is left as
// it was: playing on would keep nothing.
TEST_F(PlayerPrefsFaultTest, StoreThatCannotBeWrittenRefusesToOpen) {
  PlayerPrefs::Open(_dir.path());
  PlayerPrefs::SetInt("Money", 5);
  PlayerPrefs::Close();
  const std::string before = ReadBytes(StoreFile());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    PlayerPrefs::Open(_dir.path(), std::chrono::milliseconds(50));
    ADD_FAILURE() << "a locked store opened";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "PlayerPrefs: cannot open " + StoreFile().string() + ": database is locked");
  }
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The owner's permission bits do not stop root, so the file is made immutable where that is allowed.
  if (std::system(("chattr +i " + StoreFile().string() + " 2>/dev/null").c_str()) == 0) {
    try {
      PlayerPrefs::Open(_dir.path());
      ADD_FAILURE() << "a read-only store opened";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "PlayerPrefs: cannot open " + StoreFile().string() +
                                               ": the file cannot be written (Operation not permitted)");
    }
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    std::system(("chattr -i " + StoreFile().string()).c_str());
  }
  EXPECT_EQ(ReadBytes(StoreFile()), before);
}

// A folder of its own under base whose store path is exactly length bytes long.
std::filesystem::path DataDirWithStorePathOf(const std::filesystem::path& base, size_t length) {
  const size_t dirLength = length - std::string("/prefs.sqlite3").size();
  std::string dir = base.string();
  while (dir.size() < dirLength)
    dir += "/" + std::string(std::min<size_t>(200, dirLength - dir.size() - 1), 'd');
  return dir;
}

// SQLite refuses a long path with "unable to open database file" alone; the game says what is wrong, and
// the longest path it takes works, the fresh store of a repair included.
TEST_F(PlayerPrefsFaultTest, StorePathTooLongForSqliteIsNamed) {
  // What SQLite takes for a store, less the ".fresh" of the repair's fresh store.
  const size_t longest = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - 8 - 6;
  const std::filesystem::path fits = DataDirWithStorePathOf(_dir.path(), longest);
  PlayerPrefs::Open(fits);
  PlayerPrefs::SetInt("Money", 5);
  PlayerPrefs::Close();
  sqlite3* fresh = nullptr;
  EXPECT_EQ(sqlite3_open((fits / "prefs.sqlite3.fresh").c_str(), &fresh), SQLITE_OK);
  sqlite3_close(fresh);

  const std::filesystem::path tooLong = DataDirWithStorePathOf(_dir.path(), longest + 1);
  try {
    PlayerPrefs::Open(tooLong);
    ADD_FAILURE() << "a store path SQLite cannot take opened";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "PlayerPrefs: cannot open " + (tooLong / "prefs.sqlite3").string() +
                                             ": the path is too long for SQLite (" +
                                             std::to_string(longest + 1) + " bytes, at most " +
                                             std::to_string(longest) + ")");
  }
  EXPECT_FALSE(std::filesystem::exists(tooLong / "prefs.sqlite3"));
}

// The disk fills up during play: writes are held, seen by reads, logged once, and stored with the first
// write that gets through.
TEST_F(PlayerPrefsFaultTest, RefusedWritesAreHeldAndRetriedAtTheNextWrite) {
  testing_support::FailingWriteVfs disk;
  PlayerPrefs::Open(_dir.path());
  PlayerPrefs::SetInt("Lvl", 1);
  PlayerPrefs::SetString("Gone", "x");
  EXPECT_TRUE(PlayerPrefs::IsSaving());

  LogCapture log;
  disk.Fail(true);
  PlayerPrefs::SetInt("Lvl", 2);
  PlayerPrefs::SetString("Cash", "900");
  PlayerPrefs::DeleteKey("Gone");
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::IsSaving());
  EXPECT_EQ(PlayerPrefs::GetInt("Lvl"), 2) << "the game reads what it wrote";
  EXPECT_EQ(PlayerPrefs::GetString("Cash"), "900");
  EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
  ASSERT_EQ(log.lines.size(), 1u) << "one line when saving stops working";
  EXPECT_EQ(log.lines[0].type, LogType::Error);
  EXPECT_EQ(log.lines[0].condition,
            "PlayerPrefs: cannot write " + StoreFile().string() +
                ": database or disk is full; the game keeps its changes and tries again "
                "at each write");

  disk.Fail(false);
  PlayerPrefs::SetInt("Lvl", 3);
  EXPECT_TRUE(PlayerPrefs::IsSaving());
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[1].condition,
            "PlayerPrefs: " + StoreFile().string() + " can be written again; 3 held changes were stored");

  PlayerPrefs::Close();
  EXPECT_EQ(RawValue(StoreFile(), "SELECT value FROM prefs WHERE key = 'Lvl'"), "3");
  EXPECT_EQ(RawValue(StoreFile(), "SELECT value FROM prefs WHERE key = 'Cash'"), "900");
  EXPECT_EQ(RawValue(StoreFile(), "SELECT count(*) FROM prefs WHERE key = 'Gone'"), "0");
}

// The disk runs full during play and space comes back, a little and then more: a store of a few dozen rows
// keeps saving in it for good, its WAL never takes all of it (nor more than a few pages), and nothing is
// lost at exit.
TEST_F(PlayerPrefsFaultTest, FullDiskThatGetsRoomBackKeepsSavingWithASmallWal) {
  ScopedTmpfs disk(_dir.path(), "1m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs to fill up: " << disk.whyNot();
  constexpr int kKeys = 40;
  PlayerPrefs::Open(_dir.path());
  for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(KeyName(i), 0);
  PlayerPrefs::Close();  // no WAL left whose space a checkpoint could give back
  PlayerPrefs::Open(_dir.path());

  LogCapture log;
  DiskFiller filler(_dir.path() / "filler");
  PlayerPrefs::SetInt(KeyName(0), 1);
  EXPECT_FALSE(PlayerPrefs::IsSaving()) << "the disk is full to the last page";

  std::map<std::string, int> expected;
  int value = 1;
  uintmax_t largestWal = 0;
  const auto play = [&] {
    bool savedThroughout = true;
    for (const int last = value + 1000; value < last; ++value) {
      expected[KeyName(value % kKeys)] = value;
      PlayerPrefs::SetInt(KeyName(value % kKeys), value);
      savedThroughout = savedThroughout && PlayerPrefs::IsSaving();
      largestWal = std::max(largestWal, std::filesystem::file_size(StoreFile().string() + "-wal"));
    }
    return savedThroughout;
  };
  filler.GiveBack(64 * 1024);
  EXPECT_TRUE(play()) << "room for less than SQLite's WAL would take";
  filler.GiveBack(512 * 1024);
  EXPECT_TRUE(play()) << "room for more";
  // 64 pages of frames, and the commit that passes them.
  EXPECT_LE(largestWal, 288u * 1024u);
  PlayerPrefs::Close();

  for (const auto& line : log.lines)
    EXPECT_EQ(line.condition.find("are lost"), std::string::npos) << line.condition;
  for (const auto& [key, last] : expected)
    EXPECT_EQ(RawValue(StoreFile(), ("SELECT value FROM prefs WHERE key = '" + key + "'").c_str()),
              std::to_string(last))
        << key;
}

}  // namespace
}  // namespace engine
