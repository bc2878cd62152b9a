#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/Log.h"
#include "game/flow/StateDump.h"
#include "game/framework/Context.h"
#include "game/places/items/ItemController.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

Game::GameManager* LiveGameManager() {
  for (engine::Scene* scene : engine::SceneManager::Instance().LoadedScenes())
    for (engine::Node* root : scene->GetRootNodes())
      if (auto* start = root->GetComponentInChildren<Game::GameStartBehaviour>(true))
        if (start->Context() != nullptr && start->Context()->Contains<Game::GameManager>())
          return start->Context()->Get<Game::GameManager>();
  return nullptr;
}

// What a cleaner does for each used machine, so the rooms keep taking customers.
void CleanUsedMachines(const Game::GameManager& manager) {
  const auto& items = manager.Items();
  const std::vector<Game::ItemController*> used(items.begin(), items.end());
  for (Game::ItemController* item : used) {
    if (item->Type() != Game::ItemType::Clean || item->Model().Duration <= 0.0f) continue;
    item->Model().Duration = 0.0f;
    item->FireItemFinished();
  }
}

// Gym 2 in full swing: every area and room bought, the reception at its top level so receptionists check
// customers in on their own, and the queue full. The timed frames start once the rooms have filled.
void BM_Gym2FrameWithEveryRoomBusy(benchmark::State& state) {
  const auto dataDir =
      std::filesystem::temp_directory_path() / ("gymkeeper-bench-visit-" + std::to_string(getpid()));
  std::filesystem::remove_all(dataDir);
  engine::Resources::SetContentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
  engine::Random::Seed(1);
  engine::PlayerPrefs::Open(dataDir);
  for (const char* area : {"Hotel2Area2", "Hotel2Area3"})
    engine::PlayerPrefs::SetInt(std::string("IsPurchased") + area, 1);
  for (int room = 1; room <= 5; ++room)
    engine::PlayerPrefs::SetInt("IsPurchasedHotel2Equipment" + std::to_string(room), 1);
  engine::PlayerPrefs::SetInt("LvlHotel2Reception0", 3);
  engine::PlayerPrefs::SetInt("HotelLvl2", 3);
  {
    engine::Engine engine;
    app::BootGame(engine);
    Game::Log::IsLogsEnabled = false;
    engine.RunFrames(5, kFrameTime);
    Game::GameManager* manager = LiveGameManager();
    if (manager == nullptr) state.SkipWithError("gym 2 did not start");
    for (int frame = 0; manager != nullptr && frame < 60 * 40; ++frame) {
      CleanUsedMachines(*manager);
      engine.Frame(kFrameTime);
    }
    const Game::StateDump busy = Game::StateDump::OfLiveGame();
    const auto characters = static_cast<double>(busy.root()["characters"].size());
    for (auto _ : state) {
      if (manager == nullptr) break;
      CleanUsedMachines(*manager);
      engine.Frame(kFrameTime);
    }
    state.counters["characters"] = characters;
    Game::Log::IsLogsEnabled = true;
  }
  engine::PlayerPrefs::Close();
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_Gym2FrameWithEveryRoomBusy)->Unit(benchmark::kMicrosecond);

}  // namespace
