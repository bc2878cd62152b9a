/*
 * Compares the text dump of a running game with exact expected text, and uses the same dump to
 * prove that replayed input reproduces a recorded run. The first test boots a small gym from a
 * prepared model and adds and removes a dump source by hand. The second plays one input script
 * twice through a shared helper, first writing the recording and then reading it, so the two calls
 * can't change places.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameManager.h"
#include "game/flow/IStateDumpSource.h"
#include "game/flow/StateDump.h"
#include "game/framework/Context.h"
#include "support/GameHarness.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

// A stand-alone source with one character and one place, whose values are chosen to show up
// unmistakably in the dump.
class CleanerAndPlaceEntries : public Game::IStateDumpSource {
 public:
  void AddStateEntries(Game::StateDump& dump) const override {
    // The x value has more digits than the dump keeps: 0.123456 comes out as 0.1235.
    dump.AddCharacter("cleaner", {0.123456f, 0.0f, 3.0f}, "Game.Level.Cleaner.CleanerState.CleanerIdleState",
                      "Idle");
    // The returned reference is the entry inside the dump, so the fields set on it need no further
    // call to be stored.
    Game::StateDump::Json& place = dump.AddPlace();
    place["id"] = "Hotel2Area2";
    place["spot"] = Game::StateDump::Position({4.0f, 0.0f, 1.0f});
  }
};

// The model's members, then each registered source's entries in registration order (the player first,
// at gym 2's spawn point); a source that leaves takes its entries with it. The gym has no places of its own,
// so the first-steps guide has nothing to point at.
TEST(StateDump, HoldsTheModelAndWhatEachRegisteredSourceAdds) {
  testing_support::GameHarness::Options options;
  options.scenes =
      std::vector<std::string>{"scenes/main.json", "scenes/loader.json",
                               std::string(GYMKEEPER_TEST_FIXTURES_DIR) + "/scenes/empty_gym.json"};
  testing_support::GameHarness game(options);
  // The model has to be in the store before Boot for the game to start with 40 cash in hotel 2.
  engine::PlayerPrefs::SetString("model", R"({"Cash":40,"Hotel":2,"Inventories":[2,2]})");
  game.Boot();
  game.RunFrames(2);
  auto* gameManager = game.RootContext().Get<Game::GameManager>();
  CleanerAndPlaceEntries others;
  gameManager->AddStateDumpSource(&others);
  gameManager->AddStateDumpSource(&others);  // once only

  EXPECT_EQ(Game::StateDump::OfLiveGame().Text(),
            R"({"frame":2,"hotel":2,"cash":40,"level":1,"progress":0,)"
            R"("player":{"position":[0.0,0.0,-4.0],"state":"Game.Level.Player.PlayerState.PlayerIdleState",)"
            R"("cameraYaw":0.0},)"
            R"("characters":[{"kind":"cleaner","position":[0.1235,0.0,3.0],)"
            R"("state":"Game.Level.Cleaner.CleanerState.CleanerIdleState","animation":"Idle"}],)"
            R"("places":[{"id":"Hotel2Area2","spot":[4.0,0.0,1.0]}],"labels":[],"carried":[2,2],"items":[],)"
            R"("pendingProgress":0,"guide":null})"
            "\n");

  // Only the added character and place go; the player's entry, the model values and the frame
  // number stay, since no frame runs between the two dumps.
  gameManager->RemoveStateDumpSource(&others);
  EXPECT_EQ(Game::StateDump::OfLiveGame().Text(),
            R"({"frame":2,"hotel":2,"cash":40,"level":1,"progress":0,)"
            R"("player":{"position":[0.0,0.0,-4.0],"state":"Game.Level.Player.PlayerState.PlayerIdleState",)"
            R"("cameraYaw":0.0},)"
            R"("characters":[],"places":[],"labels":[],"carried":[2,2],"items":[],"pendingProgress":0,)"
            R"("guide":null})"
            "\n");
}

// Plays a run of the real game for 150 frames, its input either injected live (and recorded to file) or
// replayed from file; returns the dump after the last frame.
std::string PlayedDump(const std::filesystem::path& file, bool replay) {
  testing_support::GameHarness game;
  game.Boot();
  // Input is handed plain pointers to these objects, so they live here for the whole run and not
  // inside the branches below.
  std::optional<engine::InputReplay> source;
  std::optional<engine::InputRecorder> recorder;
  if (replay) {
    source = engine::InputReplay::Load(file);
    engine::Input::SetSource(&*source);
  } else {
    recorder.emplace(file);
    engine::Input::SetListener(&*recorder);
  }
  // The four RunFrames calls add up to 2 + 10 + 100 + 38 = 150 frames, the number the test looks
  // for in the dump.
  game.RunFrames(2);
  // The injections are made in both modes; with a replay source set, the run still has to end in
  // the same dump.
  engine::Input::InjectKey(engine::KeyCode::W, true);
  engine::Input::InjectPointerDown(0, {540, 400});
  game.RunFrames(10);
  engine::Input::InjectPointerMove(0, {612.5f, 455.25f});
  game.RunFrames(100);
  engine::Input::InjectKey(engine::KeyCode::W, false);
  engine::Input::InjectPointerUp(0, {612.5f, 455.25f});
  engine::Input::InjectBack();
  game.RunFrames(38);
  const std::string dump = Game::StateDump::OfLiveGame().Text();
  // Both pointers are cleared before the local source and recorder are destroyed, so Input keeps
  // none that dangles.
  engine::Input::SetSource(nullptr);
  engine::Input::SetListener(nullptr);
  // Finished here because the next call loads this same file.
  if (recorder) recorder->Finish();
  return dump;
}

TEST(StateDump, ReplayOfARecordedRunEndsInTheSameDump) {
  engine::ScopedTempDir dir;
  const auto file = dir.path() / "run.jsonl";
  const std::string recorded = PlayedDump(file, false);
  EXPECT_NE(recorded.find(R"("frame":150)"), std::string::npos) << recorded;
  // If the player were still at the spawn point, two equal dumps would prove nothing about the
  // input.
  EXPECT_EQ(recorded.find(R"("position":[0.0,0.0,-4.0])"), std::string::npos)
      << "the player walked: " << recorded;
  EXPECT_EQ(PlayedDump(file, true), recorded);
}

}  // namespace
