// The saved game's record as stored under "model": an unreadable one throws std::runtime_error, nothing else.
#include <stdexcept>

#include "FuzzInput.h"
#include "game/flow/GameModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const Game::GameModel model = Game::GameModel::FromRecord(fuzz::Text(data, size));
    // What was read must store again as a record that reads back the same.
    const std::string record = model.ToRecord();
    if (Game::GameModel::FromRecord(record).ToRecord() != record) __builtin_trap();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
