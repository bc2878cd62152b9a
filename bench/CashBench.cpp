// A frame of gym 2 with every area and the elevator bought and cash on the move: a pile that customers keep
// filling while the player collects it (notes fly in from above and out to the player) and a payment in
// progress (a spend note every 0.1 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "BenchGame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/store/PlayerPrefs.h"
#include "game/characters/player/PlayerController.h"
#include "game/economy/cash/CashModule.h"
#include "game/economy/cash/CashPileView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/flow/GameState.h"
#include "game/flow/StateDump.h"
#include "game/flow/states/GamePlayState.h"
#include "game/framework/Context.h"
#include "game/places/entity/EntityModel.h"
#include "game/places/items/ItemController.h"

namespace {

// The smallest model a pile can be tied to: one level and no values to recompute. The benchmark
// raises its Cash by hand.
struct BenchPlace : Game::EntityModel {
  BenchPlace() : EntityModel("Hotel2Room9", 0, Game::EntityType::Room) {}
  int32_t GetLvlLength() const override { return 1; }
  void GetUpdatedValues() override {}
};

// Takes the first GameStartBehaviour found under any root of the loaded scenes and returns its
// context, or null when there is none, which the caller checks for.
Game::Context* RootContext(engine::Engine& engine) {
  for (engine::Scene* scene : engine.sceneManager().LoadedScenes())
    for (engine::Node* root : scene->GetRootNodes())
      if (auto* start = root->GetComponentInChildren<Game::GameStartBehaviour>(true)) return start->Context();
  return nullptr;
}

void BM_FrameGym2WithNotesFlying(benchmark::State& state) {
  // The pile's model and spot outlive the game, which lets go of them when its play state ends.
  BenchPlace place;
  // Empty until the pile exists, but declared ahead of game because locals are destroyed in
  // reverse order.
  std::unique_ptr<Game::ItemController> spot;
  // BenchGame runs this lambda after opening the temporary store and before the boot, so the game
  // starts with these purchases already saved.
  bench::BenchGame game([] {
    for (const char* id : {"Hotel2Area2", "Hotel2Area3", "Hotel2Elevator3"})
      engine::PlayerPrefs::SetInt(std::string("IsPurchased") + id, 1);
    engine::PlayerPrefs::SetInt("HotelLvl2", 10);
  });
  game.RunSeconds(2.0f);
  int bought = 0;
  const Game::StateDump dump = Game::StateDump::OfLiveGame();
  for (const auto& entry : dump.root()["places"])
    if (entry.value("purchased", false)) ++bought;
  // Only three purchases are seeded, so a count of four also needs one place that the game itself
  // reports as purchased.
  if (bought < 4) {
    state.SkipWithError("gym 2 does not show its three areas and the elevator as bought");
    return;
  }
  Game::Context* context = RootContext(game.engine());
  // A missing context or a current state other than GamePlayState both end up as null here. That
  // leaves cash null too, so the single check below covers every case.
  auto* play =
      context == nullptr
          ? nullptr
          : dynamic_cast<Game::States::GamePlayState*>(context->Get<Game::GameStateManager>()->Current());
  Game::Modules::CashModule* cash = nullptr;
  if (play != nullptr)
    for (const auto& module : play->LevelModules())
      if (auto* found = dynamic_cast<Game::Modules::CashModule*>(module.get())) cash = found;
  if (cash == nullptr) {
    state.SkipWithError("gym 2 is not in play with its cash module");
    return;
  }
  // A non-null cash was found through play, so play needs no check of its own.
  Game::GameManager& gameManager = *play->CurrentGameManager();
  const glm::vec3 player = gameManager.Player->Node().position();
  // The pile stands 0.5 to the side of the player, unrotated: glm::quat takes w first, so (1, 0,
  // 0, 0) is the identity.
  engine::Node* pile = engine::Instantiate(engine::Template::Load("templates/cash_pile.json"),
                                           player + glm::vec3(0.5f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
  spot = std::make_unique<Game::ItemController>(pile->Find("Spot"), Game::GameConfig::Load().CashPileRadius,
                                                Game::ItemType::CashPile);
  // One frame passes between creating the pile and handing it to the cash module, so the new
  // components have had a frame to start.
  game.engine().Frame(bench::BenchGame::kFrameTime);
  cash->AddCashPile(pile->GetComponent<Game::CashPileView>(), spot.get(), &place);
  gameManager.Model.Cash = 1'000'000;
  const glm::vec3 label = player + glm::vec3(0.0f, 3.0f, 4.0f);
  // One step of the load, shared by the warm-up and the timed loop. The deposit, the player's
  // contact with the spot and the payment are all raised before Frame, so the engine frame that
  // follows carries their work. 40 a frame at 1/60 s adds 2400 per simulated second.
  auto frame = [&] {
    place.Cash += 40;
    // Announces the new amount, as Cash was changed directly on the model.
    place.SetChanged();
    spot->FirePlayerOnItem();
    gameManager.FireFlyToRemoveCash(label);
    game.engine().Frame(bench::BenchGame::kFrameTime);
  };
  // 60 frames are one simulated second.
  for (int i = 0; i < 60; ++i) frame();  // into the steady state
  for (auto _ : state) frame();
  // Read once after the timed loop: notes is the count at the end of the run, not an average, and
  // exceptions are reported without marking the run as failed.
  state.counters["bought"] = bought;
  state.counters["notes"] = static_cast<double>(cash->NotesCount());
  state.counters["exceptions"] = static_cast<double>(game.engine().caughtExceptions());
}
BENCHMARK(BM_FrameGym2WithNotesFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
