#include "engine/store/PlayerPrefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

#include "engine/log/EngineLog.h"
#include "engine/store/SafeFile.h"
#include "engine/store/SqliteHandles.h"
#include "engine/store/StoreRecovery.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// A value as it goes into the file: INTEGER, REAL or TEXT.
using StoredValue = std::variant<int64_t, double, std::string>;

// Writes that have not reached the file yet (it could not be written), in the order that matters: a
// DeleteAll first, then the latest write of each key. Reads see them; the next write retries them.
struct HeldWrites {
  bool deleteAll = false;
  std::map<std::string, std::optional<StoredValue>, std::less<>> keys;  // nullopt: the key was deleted

  bool empty() const { return !deleteAll && keys.empty(); }
  size_t size() const { return keys.size() + (deleteAll ? 1 : 0); }
};

// The open store and its cached statements. Statements are declared after the database so they are
// finalized before it closes.
struct Store {
  std::filesystem::path file;
  SqliteDatabase db;
  SqliteStatement set;
  SqliteStatement get;
  SqliteStatement has;
  SqliteStatement remove;
  SqliteStatement removeAll;
  SqliteStatement begin;
  SqliteStatement commit;
  HeldWrites held;
  std::string failure;  // why the latest write did not reach the file; empty while writes work
};

std::unique_ptr<Store>& OpenStore() {
  static std::unique_ptr<Store> store;
  return store;
}

Store& RequireOpen(std::string_view operation) {
  auto& store = OpenStore();
  if (!store)
    throw std::logic_error("PlayerPrefs::" + std::string(operation) + " called while the store is closed");
  return *store;
}

[[noreturn]] void ThrowSqlite(const Store& store, std::string_view operation, std::string_view key) {
  throw std::runtime_error("PlayerPrefs: " + std::string(operation) + "(\"" + std::string(key) +
                           "\") failed in " + store.file.string() + ": " + sqlite3_errmsg(store.db.get()));
}

[[noreturn]] void ThrowCannotOpen(const std::filesystem::path& file, const std::string& reason) {
  throw std::runtime_error("PlayerPrefs: cannot open " + file.string() + ": " + reason);
}

// Binds the key as ?1 and leaves the statement reset and unbound on the way out, whatever happens. Keys
// and texts are bound without a copy, so no binding may outlive the call that made it.
class BoundStatement {
 public:
  BoundStatement(const Store& store, sqlite3_stmt* statement, std::string_view operation,
                 std::string_view key)
      : _store(store), _statement(statement), _operation(operation), _key(key) {
    Check(sqlite3_bind_text(_statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
  }
  ~BoundStatement() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  BoundStatement(const BoundStatement&) = delete;
  BoundStatement& operator=(const BoundStatement&) = delete;

  sqlite3_stmt* get() const { return _statement; }
  void Check(int result) const {
    if (result != SQLITE_OK) ThrowSqlite(_store, _operation, _key);
  }
  // Steps once: true on a row, false when done.
  bool Step() const {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    ThrowSqlite(_store, _operation, _key);
  }

 private:
  const Store& _store;
  sqlite3_stmt* _statement;
  std::string_view _operation;
  std::string_view _key;
};

// Runs an SQL text without parameters during Open; the rows of its first column come back.
std::vector<std::string> ExecuteAtOpen(sqlite3* db, const std::filesystem::path& file, const char* sql,
                                       int* resultCode = nullptr) {
  std::vector<std::string> rows;
  char* error = nullptr;
  const int result = sqlite3_exec(
      db, sql,
      [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
        return 0;
      },
      &rows, &error);
  if (resultCode) *resultCode = result;
  if (result != SQLITE_OK) {
    const std::string reason = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    if (!resultCode) ThrowCannotOpen(file, reason);
    rows.assign(1, reason);
  }
  return rows;
}

SqliteStatement Prepare(const Store& store, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(store.db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
      SQLITE_OK) {
    ThrowCannotOpen(store.file, sqlite3_errmsg(store.db.get()));
  }
  return SqliteStatement(statement);
}

SqliteDatabase Connect(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDatabase db(raw);
  if (result != SQLITE_OK) ThrowCannotOpen(file, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result));
  // Another program holding the file (a second copy of the game, a backup tool) gets this long to let go.
  sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
  // The running game is the store's only user: holding the file lock for the whole session spares every
  // commit the shared-memory index and its lock calls. Dying releases the lock with the process.
  ExecuteAtOpen(raw, file, "PRAGMA locking_mode=EXCLUSIVE");
  return db;
}

// Empty when the store is sound, else the first problem SQLite found. A file that is no database at all
// throws: it may be anything, so it is left exactly as it is.
std::string Damage(sqlite3* db, const std::filesystem::path& file) {
  int result = SQLITE_OK;
  std::vector<std::string> rows = ExecuteAtOpen(db, file, "PRAGMA quick_check", &result);
  if (result == SQLITE_CORRUPT) return rows.front();
  if (result != SQLITE_OK) ThrowCannotOpen(file, rows.front());
  if (rows.size() == 1 && rows.front() == "ok") return {};
  std::string first = rows.empty() ? "quick_check found a problem" : rows.front();
  // The check lists problems over several lines; one is enough for the log.
  if (first.starts_with("*** in database main ***\n")) first.erase(0, first.find('\n') + 1);
  if (const size_t newline = first.find('\n'); newline != std::string::npos) first.resize(newline);
  return first;
}

void SwitchToWal(sqlite3* db, const std::filesystem::path& file) {
  const std::vector<std::string> mode = ExecuteAtOpen(db, file, "PRAGMA journal_mode=WAL");
  if (mode.empty() || mode.front() != "wal") {
    ThrowCannotOpen(
        file, "WAL journal not available (journal mode is \"" + (mode.empty() ? "" : mode.front()) + "\")");
  }
}

// SQLite takes paths of at most mxPathname bytes, and 8 fewer for a store, whose journals add a suffix;
// its own refusal says only "unable to open database file". The longest path it gets for this store is
// the fresh store of a repair.
void RequireShortEnoughPath(const std::filesystem::path& file) {
  std::error_code unresolved;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(file, unresolved);
  if (unresolved) resolved = std::filesystem::absolute(file);
  const size_t longest = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - 8 -
                         (StoreRecovery::FreshStore(file).native().size() - file.native().size());
  if (resolved.native().size() > longest) {
    ThrowCannotOpen(file, "the path is too long for SQLite (" + std::to_string(resolved.native().size()) +
                              " bytes, at most " + std::to_string(longest) + ")");
  }
}

void RequireWritable(const std::filesystem::path& path, const char* what) {
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
    ThrowCannotOpen(path, std::string(what) + " cannot be written (" + std::strerror(errno) + ")");
}

// A kill during a repair, after the fresh store was complete, leaves it for this start to put in place.
void FinishStoppedRepair(const std::filesystem::path& file) {
  try {
    if (StoreRecovery::FinishRepair(file)) {
      EngineLog::Warning("PlayerPrefs: the repair of " + file.string() +
                         " was stopped before the repaired store took its name; it has it now");
    }
  } catch (const std::exception& error) {
    ThrowCannotOpen(file,
                    std::string("a repair was stopped halfway and cannot be finished: ") + error.what());
  }
}

void RemoveUnfinishedCopies(const std::filesystem::path& file) {
  const std::vector<std::filesystem::path> removed = StoreRecovery::RemoveUnfinished(file);
  if (removed.empty()) return;
  std::string names;
  for (const auto& path : removed) names += (names.empty() ? "" : ", ") + path.filename().string();
  EngineLog::Warning("PlayerPrefs: removed what a repair or a copy stopped halfway left beside " +
                     file.string() + ": " + names);
}

// Sorts by time and tells copies apart down to the millisecond, e.g. 20250314T092653.120Z.
std::string UtcTimestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  char withMillis[48];
  std::snprintf(withMillis, sizeof withMillis, "%.*s.%03dZ", static_cast<int>(length), text,
                static_cast<int>(millis));
  return withMillis;
}

// <store>.<label>-<UTC time>, with -2, -3, ... when that name is taken.
std::filesystem::path CopyName(const std::filesystem::path& file, std::string_view label) {
  const std::string base = file.filename().string() + "." + std::string(label) + "-" + UtcTimestamp();
  std::filesystem::path copy = file.parent_path() / base;
  for (int n = 2; std::filesystem::exists(copy); ++n)
    copy = file.parent_path() / (base + "-" + std::to_string(n));
  return copy;
}

int Bind(sqlite3_stmt* statement, const StoredValue& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, 2, *number);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, 2, *real);
  const std::string& text = std::get<std::string>(value);
  return sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void StepOnce(Store& store, sqlite3_stmt* statement, std::string_view operation, std::string_view key) {
  const int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (result != SQLITE_DONE) ThrowSqlite(store, operation, key);
}

// Writes everything held, in one transaction, so the file never shows a DeleteAll without what came after.
void WriteHeld(Store& store) {
  try {
    StepOnce(store, store.begin.get(), "write", "");
    if (store.held.deleteAll) StepOnce(store, store.removeAll.get(), "DeleteAll", "");
    for (const auto& [key, value] : store.held.keys) {
      if (value) {
        BoundStatement statement(store, store.set.get(), "write", key);
        statement.Check(Bind(statement.get(), *value));
        statement.Step();
      } else {
        BoundStatement statement(store, store.remove.get(), "DeleteKey", key);
        statement.Step();
      }
    }
    StepOnce(store, store.commit.get(), "write", "");
  } catch (const std::runtime_error&) {
    const std::string reason = sqlite3_errmsg(store.db.get());
    if (sqlite3_get_autocommit(store.db.get()) == 0)
      sqlite3_exec(store.db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw std::runtime_error(reason);
  }
  store.held = {};
}

// Why what is held did not reach the file; nothing when it did.
std::optional<std::string> TryWriteHeld(Store& store) {
  try {
    WriteHeld(store);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return std::nullopt;
}

// Moves every commit of the WAL into the store and cuts the WAL to nothing. True when it all went.
bool TruncateWal(Store& store) {
  return sqlite3_wal_checkpoint_v2(store.db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
         SQLITE_OK;
}

// Tries to write what is held. A failure is logged once when saving stops working, and once more when it
// works again; in between the game plays on and every write tries again.
void Flush(Store& store) {
  if (store.held.empty()) return;
  const size_t count = store.held.size();
  std::optional<std::string> failure = TryWriteHeld(store);
  // On a full disk the WAL may hold all the space the store has, and SQLite would only checkpoint it after
  // a commit that got through: folding it into the store gives that space to this write.
  if (failure && TruncateWal(store)) failure = TryWriteHeld(store);
  if (failure) {
    if (store.failure.empty()) {
      EngineLog::Error("PlayerPrefs: cannot write " + store.file.string() + ": " + *failure +
                       "; the game keeps its changes and tries again at each write");
    }
    store.failure = *failure;
    return;
  }
  if (!store.failure.empty()) {
    EngineLog::Info("PlayerPrefs: " + store.file.string() + " can be written again; " +
                    std::to_string(count) + " held changes were stored");
    store.failure.clear();
  }
}

void Write(std::string_view operation, std::string_view key, std::optional<StoredValue> value) {
  Store& store = RequireOpen(operation);
  store.held.keys.insert_or_assign(std::string(key), std::move(value));
  Flush(store);
}

// The value of key as the game last wrote it: held, or in the file. Empty when there is none.
template <typename T>
std::optional<T> Read(std::string_view operation, std::string_view key, auto fromColumn) {
  Store& store = RequireOpen(operation);
  if (auto found = store.held.keys.find(key); found != store.held.keys.end()) {
    const auto* value = found->second ? std::get_if<T>(&*found->second) : nullptr;
    return value ? std::optional<T>(*value) : std::nullopt;
  }
  if (store.held.deleteAll) return std::nullopt;
  BoundStatement statement(store, store.get.get(), operation, key);
  if (!statement.Step()) return std::nullopt;
  return fromColumn(statement.get());
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataDir, std::chrono::milliseconds busyTimeout) {
  Close();
  std::filesystem::create_directories(dataDir);
  auto store = std::make_unique<Store>();
  store->file = dataDir / kFileName;

  // SQLite would fall back to reading a file it may not write, or fail later on the WAL beside it; the
  // game would then keep nothing. Said plainly, up front:
  RequireShortEnoughPath(store->file);
  RequireWritable(store->file, "the file");
  RequireWritable(dataDir, "the folder");
  FinishStoppedRepair(store->file);
  // Checked before anything writes to the file: the check reads it whole, so damage that no read has
  // met yet shows too, and a file that is no database stops here untouched.
  store->db = Connect(store->file, busyTimeout);
  if (const std::string damage = Damage(store->db.get(), store->file); !damage.empty()) {
    const std::filesystem::path copy = CopyName(store->file, "damaged");
    try {
      const StoreRecovery::Outcome outcome = StoreRecovery::Recover(std::move(store->db), store->file, copy);
      EngineLog::Error("PlayerPrefs: " + store->file.string() + " was damaged (" + damage +
                       "); a copy is at " + copy.string() + " and the " + std::to_string(outcome.rowsKept) +
                       " rows that could be read are in a fresh store");
    } catch (const std::exception& error) {
      ThrowCannotOpen(store->file, "damaged (" + damage + ") and the repair failed: " + error.what());
    }
    store->db = Connect(store->file, busyTimeout);
    if (const std::string still = Damage(store->db.get(), store->file); !still.empty())
      ThrowCannotOpen(store->file, "still damaged after the repair (" + still + ")");
  }
  sqlite3* db = store->db.get();
  if (sqlite3_db_readonly(db, "main") == 1) ThrowCannotOpen(store->file, "the file is read-only");
  SwitchToWal(db, store->file);
  // In WAL mode NORMAL syncs only at checkpoints: a commit is in the WAL file (the OS has it) when the
  // statement returns, which survives the process dying; only a power cut can lose the latest commits.
  ExecuteAtOpen(db, store->file, "PRAGMA synchronous=NORMAL");
  // The store is a few pages; a WAL of SQLite's usual 4 MB would be a thousand times that, and on a disk
  // with little room left it is the WAL that fills it. Checkpointing every 64 pages and cutting the WAL
  // back to 256 KB after each keeps it small at one pair of fsyncs per 64 commits.
  ExecuteAtOpen(db, store->file, "PRAGMA wal_autocheckpoint=64");
  ExecuteAtOpen(db, store->file, "PRAGMA journal_size_limit=262144");
  ExecuteAtOpen(db, store->file, kSchema);
  // A store that cannot be written (read-only, or locked by another program past the busy timeout)
  // refuses to open: the game would otherwise play on and keep nothing.
  ExecuteAtOpen(db, store->file, "BEGIN IMMEDIATE");
  ExecuteAtOpen(db, store->file, "COMMIT");
  // Holding the lock now, so no other copy of the game is halfway through a repair or a copy.
  RemoveUnfinishedCopies(store->file);
  // Preparing here also checks an existing table has the columns we use.
  store->set = Prepare(*store, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  store->get = Prepare(*store, "SELECT value FROM prefs WHERE key = ?1");
  store->has = Prepare(*store, "SELECT 1 FROM prefs WHERE key = ?1");
  store->remove = Prepare(*store, "DELETE FROM prefs WHERE key = ?1");
  store->removeAll = Prepare(*store, "DELETE FROM prefs");
  store->begin = Prepare(*store, "BEGIN IMMEDIATE");
  store->commit = Prepare(*store, "COMMIT");
  OpenStore() = std::move(store);
}

void PlayerPrefs::Close() {
  auto& store = OpenStore();
  if (!store) return;
  Flush(*store);
  if (!store->held.empty()) {
    EngineLog::Error("PlayerPrefs: " + std::to_string(store->held.size()) + " changes never reached " +
                     store->file.string() + " and are lost: " + store->failure);
  }
  store.reset();
}

bool PlayerPrefs::IsOpen() {
  return OpenStore() != nullptr;
}

std::filesystem::path PlayerPrefs::StorePath() {
  const auto& store = OpenStore();
  return store ? store->file : std::filesystem::path();
}

std::filesystem::path PlayerPrefs::KeepCopy(std::string_view label) {
  Store& store = RequireOpen("KeepCopy");
  const std::filesystem::path copy = CopyName(store.file, label);
  const bool checkpointed = sqlite3_wal_checkpoint_v2(store.db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                      nullptr, nullptr) == SQLITE_OK;
  std::filesystem::path wal = store.file;
  wal += "-wal";
  std::error_code error;
  if (!checkpointed && std::filesystem::exists(wal, error)) {
    std::filesystem::path copyWal = copy;
    copyWal += "-wal";
    SafeFile::Copy(wal, copyWal);
  }
  SafeFile::Copy(store.file, copy);
  return copy;
}

bool PlayerPrefs::IsSaving() {
  const auto& store = OpenStore();
  return store && store->failure.empty();
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  Write("SetInt", key, StoredValue(int64_t{value}));
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  const auto stored = Read<int64_t>("GetInt", key, [](sqlite3_stmt* s) -> std::optional<int64_t> {
    if (sqlite3_column_type(s, 0) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(s, 0);
  });
  // A stored integer that does not fit in 32 bits is no int of ours: it reads as the default, like a value
  // of another type.
  if (!stored || *stored < std::numeric_limits<int32_t>::min() ||
      *stored > std::numeric_limits<int32_t>::max())
    return defaultValue;
  return static_cast<int32_t>(*stored);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    throw std::invalid_argument("PlayerPrefs: SetFloat(\"" + std::string(key) + "\") cannot store NaN");
  }
  Write("SetFloat", key, StoredValue(double{value}));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const auto stored = Read<double>("GetFloat", key, [](sqlite3_stmt* s) -> std::optional<double> {
    if (sqlite3_column_type(s, 0) != SQLITE_FLOAT) return std::nullopt;
    return sqlite3_column_double(s, 0);
  });
  return stored ? static_cast<float>(*stored) : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Write("SetString", key, StoredValue(std::string(value)));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
  auto stored = Read<std::string>("GetString", key, [](sqlite3_stmt* s) -> std::optional<std::string> {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
  });
  return stored ? std::move(*stored) : std::move(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  Store& store = RequireOpen("HasKey");
  if (auto found = store.held.keys.find(key); found != store.held.keys.end())
    return found->second.has_value();
  if (store.held.deleteAll) return false;
  BoundStatement statement(store, store.has.get(), "HasKey", key);
  return statement.Step();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Write("DeleteKey", key, std::nullopt);
}

void PlayerPrefs::DeleteAll() {
  Store& store = RequireOpen("DeleteAll");
  store.held = {};
  store.held.deleteAll = true;
  Flush(store);
}

// Every write is committed to the WAL before its setter returns and survives the process dying; Save has
// nothing left to write but what the file refused so far, which it tries again. It does not checkpoint:
// that would fsync twice and cost milliseconds on a real disk, and the game may save after every
// purchase; SQLite checkpoints on its own every 64 pages of WAL and when the store closes, and a write
// the disk refused checkpoints before it tries again.
void PlayerPrefs::Save() {
  Flush(RequireOpen("Save"));
}

}  // namespace engine
