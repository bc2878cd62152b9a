#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Stored settings: one SQLite file <dataDir>/prefs.sqlite3 with
//   CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID
// in WAL mode. Ints are stored as INTEGER, floats as REAL, texts as TEXT; reading a key as another type
// gives the default, and so does an integer outside 32 bits read with GetInt. Every setter commits on its
// own, so a value is on disk once the call returns and survives a crash of the process.
//
// Using the store while it is closed is a programming error and throws std::logic_error. SQLite failures
// throw std::runtime_error naming the file, the key and SQLite's reason.
class PlayerPrefs {
 public:
  // Opens (creating the folder, the file and the table as needed) the store of dataDir, closing any store
  // open before. A file that is not a usable SQLite store throws and is left exactly as it was.
  static void Open(const std::filesystem::path& dataDir);
  static void Close();
  static bool IsOpen();
  // The database file of the open store (empty when closed).
  static std::filesystem::path StorePath();
  // Copies the store file to target (which must not exist yet) after moving every commit from the WAL
  // into it, so the copy alone holds all stored data. If that checkpoint fails (a damaged store), the
  // file is copied as it is and the WAL is copied beside it as <target>-wal. Throws on failure.
  static void CopyStoreTo(const std::filesystem::path& target);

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
  // Makes sure everything set so far is committed to the file (see PlayerPrefs.cpp for what that costs).
  static void Save();
};

}  // namespace engine
