#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/store/PlayerPrefs.h"

namespace {

// One stored setting changed and saved, as the game does after a purchase.
void BM_PlayerPrefsSetIntAndSave(benchmark::State& state) {
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("gymkeeper-prefs-bench-" + std::to_string(getpid()));
  engine::PlayerPrefs::Open(dataDir);
  int32_t value = 0;
  for (auto _ : state) {
    engine::PlayerPrefs::SetInt("Money", ++value);
    engine::PlayerPrefs::Save();
  }
  engine::PlayerPrefs::Close();
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_PlayerPrefsSetIntAndSave);

}  // namespace
