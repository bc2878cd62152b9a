#pragma once

#include <sqlite3.h>

#include <memory>

namespace engine {

// Owning handles of SQLite objects, for the stored settings and their repair.
struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;
using SqliteValue = std::unique_ptr<sqlite3_value, SqliteCloser>;

}  // namespace engine
