// A store file as found in the data dir: it opens (repaired if damaged) or is refused with a
// std::runtime_error; once open, the saved game loads.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "FuzzInput.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameModel.h"

namespace {

std::filesystem::path StoreDir() {
  return std::filesystem::temp_directory_path() / ("gymkeeper-fuzz-store-" + std::to_string(getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    engine::EngineLog::SetConsoleEnabled(false);
    // Gone again when the program ends (a corpus replay in ./test runs this on every build).
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(StoreDir(), ignored);
    });
    return StoreDir();
  }();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "prefs.sqlite3", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    engine::PlayerPrefs::Open(dir, std::chrono::milliseconds(0));
  } catch (const std::runtime_error&) {
    return 0;
  }
  Game::GameConfig config;
  const Game::GameModel model = Game::GameModel::Load(config);
  model.LoadLvl();
  model.LoadProgress();
  try {
    model.LoadPlaceCash("Hotel2Room1");
  } catch (const std::runtime_error&) {
  }
  engine::PlayerPrefs::Close();
  return 0;
}
