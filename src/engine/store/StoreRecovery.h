#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/store/SqliteHandles.h"

namespace engine {

// Brings a damaged store of the stored settings back into use, so that the next start is a normal one:
// the damaged file (and its WAL) is copied aside as it is, every row that can still be read moves into a
// fresh store, and the fresh store takes the damaged one's name. A kill at any step loses nothing: until
// the fresh store is complete the damaged one stays in place (the next start repairs it again), and once
// it is complete it is kept as <file>.repaired, which the next start puts in place.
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
  // Where the fresh store of file is written while it is not complete.
  static std::filesystem::path FreshStore(const std::filesystem::path& file);
  // Finishes a repair stopped after its fresh store was complete: the damaged store's WAL goes, and the
  // repaired store takes file's name. False when there is none. Call before the store is opened.
  static bool FinishRepair(const std::filesystem::path& file);
  // Removes what a repair or a copy stopped halfway left beside file, none of which holds anything that
  // file lacks: copies that never got their name (<copy>.partial), a WAL copy whose store copy never got
  // its name, and an unfinished fresh store. Returns the names removed. Call while holding the store's
  // lock, so that no other copy of the game is in the middle of one.
  static std::vector<std::filesystem::path> RemoveUnfinished(const std::filesystem::path& file);
};

}  // namespace engine
