#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/SqliteHandles.h"

namespace engine {

// Brings a damaged store of the stored settings back into use, so that the next start is a normal one:
// the damaged file (and its WAL) is copied aside as it is, every row that can still be read moves into a
// fresh store, and the fresh store takes the damaged one's name.
class StoreRecovery {
 public:
  struct Outcome {
    size_t rowsKept = 0;
  };

  // db is open on file and was found damaged; it is closed on the way. copy is where the damaged file
  // goes (its WAL beside it as <copy>-wal). Throws when a step fails; the damaged file stays in place
  // until the fresh one is complete.
  static Outcome Recover(SqliteDatabase db, const std::filesystem::path& file,
                         const std::filesystem::path& copy);
  // Where the fresh store of file is written before it takes file's name.
  static std::filesystem::path FreshStore(const std::filesystem::path& file);
};

}  // namespace engine
