/*
 * Boots the game in a harness and checks how it moves from start-up through level loading into
 * play. Each test builds its own GameHarness, puts a stored record in place if it needs one, calls
 * Boot, and runs frames before looking at states, scenes and the root context. The record under
 * "model" ties the steps together: its Hotel number picks the gym scene by build index, and the
 * corrected number is written back. Changing gyms goes through the load and play states again on
 * the same state manager.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameModel.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelView.h"
#include "game/flow/states/GameLoadLevelState.h"
#include "game/flow/states/GamePlayState.h"
#include "game/framework/Context.h"
#include "game/ui/huds/SplashScreenHudView.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// The game's and the player's state changes (the gym's places log theirs too).
std::vector<std::string> StateChanges(const GameHarness& game) {
  std::vector<std::string> lines;
  for (const std::string& line : game.LogLines(engine::LogType::Log))
    if (line.starts_with("Change state Game.States.") || line.starts_with("Change state Game.Level.Player."))
      lines.push_back(line);
  return lines;
}

// Call this before Boot, because start-up reads the record. Cash 5 is a marker that shows whether
// the rest of the record survives when Hotel is corrected.
void StoreHotel(int hotel) {
  engine::PlayerPrefs::SetString("model", "{\"Cash\":5,\"Hotel\":" + std::to_string(hotel) + "}");
}

TEST(GameFlow, BootsThroughTheThreeStatesIntoGymTwoBehindTheSplash) {
  GameHarness game;
  game.Boot();
  game.RunFrames(2);
  EXPECT_EQ(StateChanges(game),
            (std::vector<std::string>{"Change state Game.States.GameInitializeState",
                                      "Change state Game.States.GameLoadLevelState",
                                      "Change state Game.States.GamePlayState",
                                      "Change state Game.Level.Player.PlayerState.PlayerIdleState"}));
  auto& scenes = game.engine().sceneManager();
  EXPECT_TRUE(scenes.IsLoaded(0));
  EXPECT_TRUE(scenes.IsLoaded(2));
  EXPECT_FALSE(scenes.IsLoaded(3));
  EXPECT_TRUE(game.RootContext().Contains<Game::GameManager>());
  EXPECT_EQ(game.RootContext().Get<Game::LevelView>()->node().scene(), &scenes.GetSceneByBuildIndex(2));

  auto* splash = game.Find<Game::SplashScreenHudView>();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->IsActive());
  const float duration = game.RootContext().Get<Game::GameConfig>()->SplashScreenDuration;
  game.RunSeconds(duration);
  EXPECT_FALSE(splash->IsActive()) << "the splash closes itself after its time";

  // GameModel::Load stores nothing by itself, so on a first start this record is there only
  // because the flow saved it.
  const auto stored = Game::GameModel::FromRecord(engine::PlayerPrefs::GetString("model"));
  EXPECT_EQ(stored.Hotel, 2);
}

TEST(GameFlow, SplashBarShowsTheTimeBeforeEachFrame) {
  GameHarness game;
  game.Boot();
  game.RunFrames(1);  // start-up opens the splash; its first tick draws an empty bar
  auto* splash = game.Find<Game::SplashScreenHudView>();
  ASSERT_NE(splash, nullptr);
  EXPECT_FLOAT_EQ(splash->FillBarImage()->fillAmount(), 0.0f);
  // The two adjacent literals are joined at compile time, so GYMKEEPER_VERSION has to be a string
  // literal.
  EXPECT_EQ(splash->AppVersionText()->text(), "v" GYMKEEPER_VERSION);
  game.RunFrames(2);
  const float duration = game.RootContext().Get<Game::GameConfig>()->SplashScreenDuration;
  // Three ticks ran: the third drew the two frames that had passed before it.
  EXPECT_NEAR(splash->FillBarImage()->fillAmount(), 2.0f * game.dt() / duration, 1e-5f);
}

struct HotelCase {
  int stored;
  int loaded;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a case,
// instead of dumping the struct's bytes.
void PrintTo(const HotelCase& c, std::ostream* out) {
  *out << "stored " << c.stored << " loads " << c.loaded;
}

class GameFlowHotelClamp : public testing::TestWithParam<HotelCase> {};

TEST_P(GameFlowHotelClamp, StoredHotelIsClampedToTheGymScenesAndSaved) {
  GameHarness game;
  StoreHotel(GetParam().stored);
  game.Boot();
  game.RunFrames(2);
  auto& scenes = game.engine().sceneManager();
  // Starts at 1 because scene 0 stays loaded beside the gym. For a stored 99 the loop wants scene
  // 3 loaded and every other index from 1 up not loaded.
  for (int index = 1; index < scenes.sceneCountInBuildSettings(); ++index)
    EXPECT_EQ(scenes.IsLoaded(index), index == GetParam().loaded) << "scene " << index;
  const auto stored = Game::GameModel::FromRecord(engine::PlayerPrefs::GetString("model"));
  EXPECT_EQ(stored.Hotel, GetParam().loaded);
  EXPECT_EQ(stored.Cash, 5) << "the rest of the record is kept";
}

// The gyms are scenes 2 and 3, so 0 and 1 are raised to 2, while 4 and 99 are lowered to 3. The
// lambda builds names such as Stored99, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Hotels, GameFlowHotelClamp,
                         testing::Values(HotelCase{0, 2}, HotelCase{1, 2}, HotelCase{2, 2}, HotelCase{3, 3},
                                         HotelCase{4, 3}, HotelCase{99, 3}),
                         [](const auto& param) { return "Stored" + std::to_string(param.param.stored); });

TEST(GameFlow, ChangingGymDisposesThePlayStateAndReusesIt) {
  GameHarness game;
  game.Boot();
  game.RunFrames(2);
  auto& context = game.RootContext();
  auto* gameStates = context.Get<Game::GameStateManager>();
  auto* play = dynamic_cast<Game::States::GamePlayState*>(gameStates->Current());
  ASSERT_NE(play, nullptr);
  // This address is compared only before the switch. Afterwards the old manager is gone, and a new
  // one could be given the same address, so a later comparison would prove nothing.
  Game::GameManager* firstManager = context.Get<Game::GameManager>();
  EXPECT_EQ(play->CurrentGameManager(), firstManager);

  // What the gym list does: store the chosen gym and load it.
  Game::GameModel model = Game::GameModel::Load(*context.Get<Game::GameConfig>());
  model.Hotel = 3;
  // The load state takes the gym from the stored record, so the save has to come before the
  // switch.
  model.Save();
  gameStates->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>());
  // No frame has run since the switch, so these checks show that the play state is emptied within
  // the SwitchToState call itself.
  EXPECT_FALSE(context.Contains<Game::GameManager>()) << "the old gym's manager is gone at once";
  EXPECT_EQ(play->CurrentGameManager(), nullptr);
  EXPECT_TRUE(play->LevelModules().empty());

  game.RunFrames(2);
  auto& scenes = game.engine().sceneManager();
  EXPECT_FALSE(scenes.IsLoaded(2));
  EXPECT_TRUE(scenes.IsLoaded(3));
  EXPECT_EQ(gameStates->Current(), play) << "the play state is switched to by class, so it is reused";
  EXPECT_NE(play->CurrentGameManager(), nullptr);
  EXPECT_EQ(context.Get<Game::GameManager>(), play->CurrentGameManager());
  EXPECT_EQ(context.Get<Game::LevelView>()->node().scene(), &scenes.GetSceneByBuildIndex(3));
}

TEST(GameFlow, GymSceneWithoutLevelViewFailsNamingTheScene) {
  GameHarness::Options options;
  // A fresh store leads to gym 2, and build index 2 is here the loader scene a second time, which
  // has no LevelView.
  options.scenes = std::vector<std::string>{"scenes/main.json", "scenes/loader.json", "scenes/loader.json"};
  GameHarness game(options);
  game.ExpectCaughtExceptions(1);
  game.Boot();
  game.RunFrames(2);
  const auto errors = game.LogLines(engine::LogType::Exception);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("scenes/loader.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("LevelView"), std::string::npos) << errors[0];
  auto* gameStates = game.RootContext().Get<Game::GameStateManager>();
  EXPECT_NE(dynamic_cast<Game::States::GameLoadLevelState*>(gameStates->Current()), nullptr)
      << "play cannot start";
}

}  // namespace
