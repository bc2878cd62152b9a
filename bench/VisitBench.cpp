#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchGame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/Log.h"
#include "game/flow/StateDump.h"
#include "game/framework/Context.h"
#include "game/places/items/ItemController.h"

namespace {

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
// customers in on their own, and the queue full. The timed frames start once the rooms have filled; the
// state log is off, as its lines would be most of the frame.
void BM_Gym2FrameWithEveryRoomBusy(benchmark::State& state) {
  bench::BenchGame game([] {
    for (const char* area : {"Hotel2Area2", "Hotel2Area3"})
      engine::PlayerPrefs::SetInt(std::string("IsPurchased") + area, 1);
    for (int room = 1; room <= 5; ++room)
      engine::PlayerPrefs::SetInt("IsPurchasedHotel2Equipment" + std::to_string(room), 1);
    engine::PlayerPrefs::SetInt("LvlHotel2Reception0", 3);
    engine::PlayerPrefs::SetInt("HotelLvl2", 3);
  });
  Game::Log::IsLogsEnabled = false;
  game.RunSeconds(0.1f);
  Game::GameManager* manager = LiveGameManager();
  if (manager == nullptr) state.SkipWithError("gym 2 did not start");
  for (int frame = 0; manager != nullptr && frame < 60 * 40; ++frame) {
    CleanUsedMachines(*manager);
    game.engine().Frame(bench::BenchGame::kFrameTime);
  }
  const Game::StateDump busy = Game::StateDump::OfLiveGame();
  state.counters["characters"] = static_cast<double>(busy.root()["characters"].size());
  for (auto _ : state) {
    CleanUsedMachines(*manager);
    game.engine().Frame(bench::BenchGame::kFrameTime);
  }
  Game::Log::IsLogsEnabled = true;
}
BENCHMARK(BM_Gym2FrameWithEveryRoomBusy)->Unit(benchmark::kMicrosecond);

}  // namespace
