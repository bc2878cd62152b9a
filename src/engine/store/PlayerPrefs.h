#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Stored settings: one SQLite file <dataDir>/prefs.sqlite3 with
//   CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID
// in WAL mode. Ints are stored as INTEGER, floats as REAL, texts as TEXT; reading a key as another type
// gives the default, and so does an integer outside 32 bits read with GetInt. Every setter commits on
// its own, so a value is on disk once the call returns and survives a crash of the process.
//
// A write the file refuses (disk full, the file made read-only) does not stop the game: it is logged,
// held in memory, seen by later reads, and written with the next write that gets through; IsSaving tells
// the player's screen meanwhile. The WAL is kept to a few hundred KB, and a refused write first moves it
// into the file and truncates it, so a store on a disk that ran full keeps saving in what room it has.
//
// Using the store while it is closed is a programming error and throws std::logic_error. Other SQLite
// failures throw std::runtime_error naming the file, the key and SQLite's reason.
class PlayerPrefs {
 public:
  static constexpr std::chrono::milliseconds kBusyTimeout{3000};

  // Opens (creating the folder, the file and the table as needed) the store of dataDir, closing any store
  // open before. The whole file is checked first: a damaged store is repaired (a copy of it is kept as
  // prefs.sqlite3.damaged-<UTC time>, and the rows that can still be read move into a fresh store), and
  // the repair is logged; a repair or a copy that a kill stopped is finished or done again, and what it
  // left half written is removed (logged too). Throws, naming the file and the reason, when the file is
  // no SQLite store (it is left exactly as it was), when its path is too long for SQLite, or when it
  // cannot be written: read-only, or locked by another program for longer than busyTimeout.
  static void Open(const std::filesystem::path& dataDir,
                   std::chrono::milliseconds busyTimeout = kBusyTimeout);
  // Writes what is still held if it can (and logs what is lost if not), then closes.
  static void Close();
  static bool IsOpen();
  // The database file of the open store (empty when closed).
  static std::filesystem::path StorePath();
  // Keeps a copy of the store as it is, as <store>.<label>-<UTC time> (say, before a reset). The copy
  // alone holds all stored data (the WAL is checkpointed into the store first; when that fails, the WAL
  // is copied beside it as <copy>-wal), and it only takes its name once it is complete on disk. Returns
  // its path; throws on failure.
  static std::filesystem::path KeepCopy(std::string_view label);
  // False while writes do not reach the file (see above), and while the store is closed.
  static bool IsSaving();

  static void SetInt(std::string_view key, int32_t value);
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  // NaN has no REAL in SQLite and throws std::invalid_argument; infinities are stored as they are.
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string defaultValue = "");

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes what the file refused so far, if it can now (see PlayerPrefs.cpp for what Save costs).
  static void Save();
};

}  // namespace engine
