#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "BenchGame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/characters/customer/UnitController.h"
#include "game/characters/customer/states/UnitWalkState.h"
#include "game/characters/unit/UnitView.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/Log.h"
#include "game/flow/StateDump.h"
#include "game/framework/Context.h"
#include "game/places/reception/ReceptionModuleView.h"
#include "game/ui/ComponentPoolFactory.h"

namespace {

// Every place of gym 2 bought and at its top level, as a long-played save has it.
void SeedEverythingBought() {
  using engine::PlayerPrefs;
  PlayerPrefs::SetInt("HotelLvl2", 3);
  for (const char* place : {"Area2", "Area3", "Elevator3", "Utility0", "Cleaner1", "Cleaner2"})
    PlayerPrefs::SetInt(std::string("IsPurchasedHotel2") + place, 1);
  for (int room = 1; room <= 5; ++room)
    PlayerPrefs::SetInt("IsPurchasedHotel2Equipment" + std::to_string(room), 1);
  for (int room = 0; room <= 5; ++room) PlayerPrefs::SetInt("LvlHotel2Equipment" + std::to_string(room), 2);
  for (int toilet = 1; toilet <= 3; ++toilet)
    PlayerPrefs::SetInt("IsPurchasedHotel2Room" + std::to_string(toilet), 1);
  for (int cleaner = 1; cleaner <= 2; ++cleaner)
    PlayerPrefs::SetInt("LvlHotel2Cleaner" + std::to_string(cleaner), 2);
  PlayerPrefs::SetInt("LvlHotel2Reception0", 3);
}

template <class T>
T* FindInLoadedScenes() {
  for (engine::Scene* scene : engine::SceneManager::Instance().LoadedScenes())
    for (engine::Node* root : scene->GetRootNodes())
      if (auto* found = root->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

// Extra customers from the gym's own pools that walk a loop through the first two areas, so a frame can
// carry more characters than the rooms and the queue hold. Each turns to its next corner on arrival.
class Walkers {
 public:
  static constexpr std::array<glm::vec3, 4> kCorners = {
      glm::vec3(-6.0f, 0.0f, -9.0f), glm::vec3(6.0f, 0.0f, -9.0f), glm::vec3(6.0f, 0.0f, 4.0f),
      glm::vec3(-6.0f, 0.0f, 4.0f)};

  Walkers(Game::ReceptionModuleView& pools, Game::Context* context) : _pools(pools), _context(context) {}
  ~Walkers() {
    for (Walker& walker : _walkers) walker.unit->Dispose();
  }
  Walkers(const Walkers&) = delete;
  Walkers& operator=(const Walkers&) = delete;

  void Add(int count) {
    for (int i = 0; i < count; ++i) {
      const int pool = i % static_cast<int>(_pools.Customers().size());
      auto* view = _pools.Customers()[static_cast<size_t>(pool)]->Get<Game::Level::Unit::UnitView>();
      if (view == nullptr) return;
      auto unit = std::make_unique<Game::UnitController>(view, pool, _context);
      view->RandomizeSkin();
      const size_t corner = _walkers.size() % kCorners.size();
      view->node().SetPosition(kCorners[corner]);
      _walkers.push_back({std::move(unit), corner});
      WalkOn(_walkers.back());
    }
  }
  // Sends every walker that has arrived on to its next corner. An arrived walker has left the walk it was
  // sent on (for its idle state), which a pointer comparison tells: the frames time the game, not a
  // type lookup of the bench's own per walker.
  void KeepWalking() {
    for (Walker& walker : _walkers)
      if (walker.unit->CurrentState() != walker.walk) WalkOn(walker);
  }

 private:
  struct Walker {
    std::unique_ptr<Game::UnitController> unit;
    size_t corner;
    const Game::Level::Unit::UnitState::UnitState* walk = nullptr;  // the walk it was last sent on
  };
  static void WalkOn(Walker& walker) {
    walker.corner = (walker.corner + 1) % kCorners.size();
    auto walk =
        std::make_unique<Game::Level::Unit::UnitState::UnitWalkState>(kCorners[walker.corner], nullptr);
    walker.walk = walk.get();
    walker.unit->SwitchToState(std::move(walk));
  }

  Game::ReceptionModuleView& _pools;
  Game::Context* _context;
  std::vector<Walker> _walkers;
};

int CharacterCount() {
  return static_cast<int>(Game::StateDump::OfLiveGame().root()["characters"].size());
}

// A frame of gym 2 with everything bought, its queue full and its rooms busy, topped up with walking
// customers to the argument's number of characters. The timed frames start after a minute of play, when
// the rooms have filled; the state log is off, as its lines would be most of the frame. The play goes on
// as the frames run, and a frame's cost with it, so every build times the same 2000 frames (half a minute
// of play) rather than as many as its speed allows.
void BM_Gym2FullFrame(benchmark::State& state) {
  const int wanted = static_cast<int>(state.range(0));
  bench::BenchGame game(SeedEverythingBought);
  Game::Log::IsLogsEnabled = false;
  game.RunSeconds(60.0f);
  auto* start = FindInLoadedScenes<Game::GameStartBehaviour>();
  auto* pools = FindInLoadedScenes<Game::ReceptionModuleView>();
  if (start == nullptr || pools == nullptr || game.engine().caughtExceptions() > 0) {
    state.SkipWithError("gym 2 is not in play");
    Game::Log::IsLogsEnabled = true;
    return;
  }
  const int gym = CharacterCount();
  Walkers walkers(*pools, start->Context());
  walkers.Add(wanted - gym);
  game.engine().Frame(bench::BenchGame::kFrameTime);
  state.counters["gym"] = gym;
  state.counters["characters"] = CharacterCount();
  for (auto _ : state) {
    walkers.KeepWalking();
    game.engine().Frame(bench::BenchGame::kFrameTime);
  }
  state.counters["end"] = CharacterCount();
  if (game.engine().caughtExceptions() > 0) state.SkipWithError("the game threw during the timed frames");
  Game::Log::IsLogsEnabled = true;
}
BENCHMARK(BM_Gym2FullFrame)
    ->Arg(10)
    ->Arg(22)
    ->Arg(40)
    ->Arg(160)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
