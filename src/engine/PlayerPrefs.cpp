#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The open store and its cached statements. Statements are declared after the database so they are
// finalized before it closes.
struct Store {
  std::filesystem::path file;
  Database db;
  Statement set;
  Statement get;
  Statement has;
  Statement remove;
  Statement removeAll;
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

// Runs an SQL text without parameters during Open; failures name the file and SQLite's reason.
void ExecuteAtOpen(const Store& store, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(store.db.get(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string reason = error ? error : sqlite3_errmsg(store.db.get());
    sqlite3_free(error);
    throw std::runtime_error("PlayerPrefs: cannot open " + store.file.string() + ": " + reason);
  }
}

void SwitchToWal(const Store& store) {
  std::string mode;
  char* error = nullptr;
  const int result = sqlite3_exec(
      store.db.get(), "PRAGMA journal_mode=WAL",
      [](void* out, int, char** values, char**) {
        if (values[0]) *static_cast<std::string*>(out) = values[0];
        return 0;
      },
      &mode, &error);
  if (result != SQLITE_OK) {
    const std::string reason = error ? error : sqlite3_errmsg(store.db.get());
    sqlite3_free(error);
    throw std::runtime_error("PlayerPrefs: cannot open " + store.file.string() + ": " + reason);
  }
  if (mode != "wal") {
    throw std::runtime_error("PlayerPrefs: cannot open " + store.file.string() +
                             ": WAL journal not available (journal mode is \"" + mode + "\")");
  }
}

Statement Prepare(const Store& store, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(store.db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
      SQLITE_OK) {
    throw std::runtime_error("PlayerPrefs: cannot open " + store.file.string() + ": " +
                             sqlite3_errmsg(store.db.get()));
  }
  return Statement(statement);
}

void Set(std::string_view operation, std::string_view key, auto bindValue) {
  Store& store = RequireOpen(operation);
  BoundStatement statement(store, store.set.get(), operation, key);
  statement.Check(bindValue(statement.get()));
  statement.Step();
}

// Reads the value of key when it is stored with the expected SQLite type; otherwise the default.
template <typename T>
T Get(std::string_view operation, std::string_view key, int expectedType, T defaultValue, auto readColumn) {
  Store& store = RequireOpen(operation);
  BoundStatement statement(store, store.get.get(), operation, key);
  if (!statement.Step() || sqlite3_column_type(statement.get(), 0) != expectedType) return defaultValue;
  return readColumn(statement.get());
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
  Close();
  std::filesystem::create_directories(dataDir);
  auto store = std::make_unique<Store>();
  store->file = dataDir / kFileName;

  sqlite3* db = nullptr;
  const int result =
      sqlite3_open_v2(store->file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  store->db.reset(db);
  if (result != SQLITE_OK) {
    throw std::runtime_error("PlayerPrefs: cannot open " + store->file.string() + ": " +
                             (db ? sqlite3_errmsg(db) : sqlite3_errstr(result)));
  }
  // The first statement reads the file header, so a file that is not a database stops here, before
  // anything is written to it.
  SwitchToWal(*store);
  // In WAL mode NORMAL syncs only at checkpoints: a commit is in the WAL file (the OS has it) when the
  // statement returns, which survives the process dying; only a power cut can lose the latest commits.
  ExecuteAtOpen(*store, "PRAGMA synchronous=NORMAL");
  // The running game is the store's only user: holding the file lock for the whole session spares every
  // commit the shared-memory index and its lock calls. Dying releases the lock with the process.
  ExecuteAtOpen(*store, "PRAGMA locking_mode=EXCLUSIVE");
  ExecuteAtOpen(*store, kSchema);
  // Preparing here also checks an existing table has the columns we use.
  store->set = Prepare(*store, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  store->get = Prepare(*store, "SELECT value FROM prefs WHERE key = ?1");
  store->has = Prepare(*store, "SELECT 1 FROM prefs WHERE key = ?1");
  store->remove = Prepare(*store, "DELETE FROM prefs WHERE key = ?1");
  store->removeAll = Prepare(*store, "DELETE FROM prefs");
  OpenStore() = std::move(store);
}

void PlayerPrefs::Close() {
  OpenStore().reset();
}

bool PlayerPrefs::IsOpen() {
  return OpenStore() != nullptr;
}

std::filesystem::path PlayerPrefs::StorePath() {
  const auto& store = OpenStore();
  return store ? store->file : std::filesystem::path();
}

void PlayerPrefs::CopyStoreTo(const std::filesystem::path& target) {
  Store& store = RequireOpen("CopyStoreTo");
  const bool checkpointed = sqlite3_wal_checkpoint_v2(store.db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                      nullptr, nullptr) == SQLITE_OK;
  std::filesystem::copy_file(store.file, target, std::filesystem::copy_options::none);
  std::filesystem::path wal = store.file;
  wal += "-wal";
  std::error_code error;
  if (!checkpointed && std::filesystem::exists(wal, error)) {
    std::filesystem::path targetWal = target;
    targetWal += "-wal";
    std::filesystem::copy_file(wal, targetWal, std::filesystem::copy_options::none);
  }
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  Set("SetInt", key, [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 2, value); });
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  // A stored integer that does not fit in 32 bits is no int of ours: it reads as the default, like a value
  // of another type.
  return Get("GetInt", key, SQLITE_INTEGER, defaultValue, [defaultValue](sqlite3_stmt* s) {
    const int64_t stored = sqlite3_column_int64(s, 0);
    if (stored < std::numeric_limits<int32_t>::min() || stored > std::numeric_limits<int32_t>::max())
      return defaultValue;
    return static_cast<int32_t>(stored);
  });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    throw std::invalid_argument("PlayerPrefs: SetFloat(\"" + std::string(key) + "\") cannot store NaN");
  }
  Set("SetFloat", key, [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 2, value); });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Get("GetFloat", key, SQLITE_FLOAT, defaultValue,
             [](sqlite3_stmt* s) { return static_cast<float>(sqlite3_column_double(s, 0)); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Set("SetString", key, [value](sqlite3_stmt* s) {
    return sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
  return Get("GetString", key, SQLITE_TEXT, std::move(defaultValue), [](sqlite3_stmt* s) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
  });
}

bool PlayerPrefs::HasKey(std::string_view key) {
  Store& store = RequireOpen("HasKey");
  BoundStatement statement(store, store.has.get(), "HasKey", key);
  return statement.Step();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& store = RequireOpen("DeleteKey");
  BoundStatement statement(store, store.remove.get(), "DeleteKey", key);
  statement.Step();
}

void PlayerPrefs::DeleteAll() {
  Store& store = RequireOpen("DeleteAll");
  const int result = sqlite3_step(store.removeAll.get());
  sqlite3_reset(store.removeAll.get());
  if (result != SQLITE_DONE) ThrowSqlite(store, "DeleteAll", "");
}

// Every setter runs in autocommit mode, so it is committed to the WAL before it returns and survives the
// process dying; Save has nothing left to write. It does not checkpoint: that would fsync twice and cost
// milliseconds on a real disk, and the game may save after every purchase; SQLite checkpoints on its own
// as the WAL grows and when the store closes. Save only makes sure no transaction was left open.
void PlayerPrefs::Save() {
  Store& store = RequireOpen("Save");
  if (sqlite3_get_autocommit(store.db.get()) == 0 &&
      sqlite3_exec(store.db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    ThrowSqlite(store, "Save", "");
  }
}

}  // namespace engine
