#include "engine/store/StoreRecovery.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/store/SafeFile.h"

namespace engine {
namespace {

using Rows = std::map<std::string, SqliteValue>;

// The fresh store once it is complete, until it takes the damaged store's name.
constexpr const char* kRepaired = ".repaired";

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// Reads rows in key order until the first one that cannot be read. Returns whether it got to the end.
bool ReadRows(sqlite3* db, const char* sql, Rows& rows) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return false;
  const SqliteStatement statement(raw);
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (key == nullptr) continue;
    std::string name(key, static_cast<size_t>(sqlite3_column_bytes(raw, 0)));
    if (rows.count(name) != 0) return true;  // the backward pass met the forward one
    SqliteValue value(sqlite3_value_dup(sqlite3_column_value(raw, 1)));
    if (!value || sqlite3_value_type(value.get()) == SQLITE_NULL) continue;
    rows.emplace(std::move(name), std::move(value));
  }
  return result == SQLITE_DONE;
}

// A damaged page stops a scan where it lies; scanning from both ends keeps the rows on either side of it.
Rows ReadableRows(sqlite3* db) {
  Rows rows;
  if (!ReadRows(db, "SELECT key, value FROM prefs ORDER BY key", rows))
    ReadRows(db, "SELECT key, value FROM prefs ORDER BY key DESC", rows);
  return rows;
}

void Execute(sqlite3* db, const char* sql, const std::filesystem::path& file) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string reason = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw std::runtime_error("cannot write " + file.string() + ": " + reason);
  }
}

// A store in the rollback journal's default mode, synced on commit; opening it later turns on the WAL.
void WriteFreshStore(const std::filesystem::path& fresh, const Rows& rows) {
  std::filesystem::remove(fresh);
  std::filesystem::remove(WithSuffix(fresh, "-journal"));
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const SqliteDatabase db(raw);
  if (opened != SQLITE_OK)
    throw std::runtime_error("cannot create " + fresh.string() + ": " +
                             (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)));
  Execute(raw, "PRAGMA synchronous=FULL", fresh);
  Execute(raw, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID", fresh);
  Execute(raw, "BEGIN", fresh);
  sqlite3_stmt* insertRaw = nullptr;
  if (sqlite3_prepare_v2(raw, "INSERT INTO prefs(key, value) VALUES(?1, ?2)", -1, &insertRaw, nullptr) !=
      SQLITE_OK)
    throw std::runtime_error("cannot write " + fresh.string() + ": " + sqlite3_errmsg(raw));
  const SqliteStatement insert(insertRaw);
  for (const auto& [key, value] : rows) {
    sqlite3_bind_text(insertRaw, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_value(insertRaw, 2, value.get());
    if (sqlite3_step(insertRaw) != SQLITE_DONE)
      throw std::runtime_error("cannot write " + fresh.string() + ": " + sqlite3_errmsg(raw));
    sqlite3_reset(insertRaw);
  }
  Execute(raw, "COMMIT", fresh);
}

}  // namespace

StoreRecovery::Outcome StoreRecovery::Recover(SqliteDatabase db, const std::filesystem::path& file,
                                              const std::filesystem::path& copy) {
  // The copy first, before anything (a checkpoint on close included) touches the damaged bytes. An empty WAL
  // holds nothing; one with frames goes first, so a copy that has its name is complete with it.
  const std::filesystem::path wal = WithSuffix(file, "-wal");
  std::error_code noSize;
  if (std::filesystem::file_size(wal, noSize) > 0 && !noSize) SafeFile::Copy(wal, WithSuffix(copy, "-wal"));
  SafeFile::Copy(file, copy);

  const Rows rows = ReadableRows(db.get());
  db.reset();

  const std::filesystem::path fresh = FreshStore(file);
  WriteFreshStore(fresh, rows);
  // Named once complete: from here a kill leaves the repair for the next start to finish, not to redo
  // on a damaged store whose WAL may be gone already.
  SafeFile::Replace(fresh, WithSuffix(file, kRepaired));
  FinishRepair(file);
  return {rows.size()};
}

std::filesystem::path StoreRecovery::FreshStore(const std::filesystem::path& file) {
  return WithSuffix(file, ".fresh");
}

bool StoreRecovery::FinishRepair(const std::filesystem::path& file) {
  const std::filesystem::path repaired = WithSuffix(file, kRepaired);
  if (!std::filesystem::exists(repaired)) return false;
  // The damaged store's WAL must not be applied to the repaired file that takes its name.
  std::filesystem::remove(WithSuffix(file, "-wal"));
  std::filesystem::remove(WithSuffix(file, "-shm"));
  SafeFile::Replace(repaired, file);
  return true;
}

std::vector<std::filesystem::path> StoreRecovery::RemoveUnfinished(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".";
  const std::string fresh = FreshStore(file).filename().string();
  std::vector<std::filesystem::path> unfinished;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // Copies are made WAL first, so a WAL copy without its store copy is one whose store copy never got
    // its name; the store it came from still holds all of it.
    const bool orphanedWal =
        name.ends_with("-wal") &&
        !std::filesystem::exists(entry.path().parent_path() / name.substr(0, name.size() - 4));
    if (name.ends_with(".partial") || name == fresh || name == fresh + "-journal" || orphanedWal)
      unfinished.push_back(entry.path());
  }
  std::sort(unfinished.begin(), unfinished.end());
  std::vector<std::filesystem::path> removed;
  for (const auto& path : unfinished)
    if (std::filesystem::remove(path, error)) removed.push_back(path);
  return removed;
}

}  // namespace engine
