/*
 * Checks how level areas and their rewards turn into progress thresholds, and how the game manager
 * keeps its item registry, raises its events and measures distance. The manager tests share a
 * fixture that opens a preference store in a temporary directory before each body and closes it
 * afterwards, so a manager built in the body starts from an empty store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/EngineLog.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelView.h"
#include "game/flow/Log.h"
#include "support/TestWorld.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

TEST(LevelView, ThresholdsAddUpTheAreasUpToEachLevel) {
  testing_support::TestWorld world;
  auto* level = world.LoadEmpty().CreateRoot("Level")->AddComponent<Game::LevelView>();
  for (int area : {1, 2, 3}) level->AddLvl(area);
  level->AddReward(1, 10);
  // Rewards of one area add up: 10 + 20 gives 30 for area 1, and the 30 of area 2 brings the
  // running sum to 60. Area 3 has no reward, so its threshold stays at 60.
  level->AddReward(1, 20);
  level->AddReward(2, 30);
  EXPECT_EQ(level->MaxProgress(0), 0);
  EXPECT_EQ(level->MaxProgress(1), 30);
  EXPECT_EQ(level->MaxProgress(2), 60);
  EXPECT_EQ(level->MaxProgress(3), 60);
  EXPECT_EQ(level->MaxLevels(), 4);
  EXPECT_THROW(level->AddLvl(2), std::logic_error) << "two areas with one number";
  EXPECT_THROW(level->AddReward(7, 5), std::logic_error) << "a place in an area that does not exist";
}

class GameManagerTest : public testing::Test {
 protected:
  // The store must be open before a test body constructs a manager, which takes its model from it.
  void SetUp() override { engine::PlayerPrefs::Open(_dir.path()); }
  void TearDown() override { engine::PlayerPrefs::Close(); }

  engine::ScopedTempDir _dir;
  Game::GameConfig _config;
};

struct ItemAddedCounter {
  int count = 0;
  void OnItemAdded() { ++count; }
};

TEST_F(GameManagerTest, ItemsRegisterOnceInOrderAndOnlyNewOnesAreAnnounced) {
  _config.DefaultCash = 70;
  Game::GameManager manager(_config);
  EXPECT_EQ(manager.Model.Cash, 70) << "a fresh store gives a fresh model";
  ItemAddedCounter added;
  manager.ITEM_ADDED.Add(Game::Delegate<>::Of<&ItemAddedCounter::OnItemAdded>(&added));
  // Items are only identities to the registry.
  auto* a = reinterpret_cast<Game::ItemController*>(0x10);
  auto* b = reinterpret_cast<Game::ItemController*>(0x20);
  auto* c = reinterpret_cast<Game::ItemController*>(0x30);
  manager.AddItem(a);
  manager.AddItem(b);
  manager.AddItem(a);
  EXPECT_EQ(added.count, 2);
  manager.AddItem(c);
  manager.RemoveItem(b);
  // Removing an item that is already gone must leave the list as it is.
  manager.RemoveItem(b);
  EXPECT_EQ(manager.Items(), (std::vector<Game::ItemController*>{a, c}));
  manager.RemoveItem(a);
  manager.AddItem(a);
  EXPECT_EQ(manager.Items(), (std::vector<Game::ItemController*>{c, a})) << "re-registered items go last";
}

TEST_F(GameManagerTest, LevelChangedIsLoggedEvenWithLogsOff) {
  Game::GameManager manager(_config);
  std::vector<std::string> lines;
  const auto receiver = engine::EngineLog::AddReceiver(
      [&](engine::LogType, const std::string& condition, const std::string&) { lines.push_back(condition); });
  struct Levels {
    std::vector<int> seen;
    void OnLvlChanged(int lvl) { seen.push_back(lvl); }
  } levels;
  manager.LEVEL_CHANGED.Add(Game::Delegate<int>::Of<&Levels::OnLvlChanged>(&levels));
  Game::Log::IsLogsEnabled = false;
  manager.FireLevelChanged(3);
  // The flag is static, so it is put back for the tests that follow.
  Game::Log::IsLogsEnabled = true;
  // The receiver writes to a local vector and must be gone before that vector is.
  engine::EngineLog::RemoveReceiver(receiver);
  EXPECT_EQ(lines, (std::vector<std::string>{"LEVEL_CHANGED"}));
  EXPECT_EQ(levels.seen, (std::vector<int>{3}));
}

TEST(GameManagerDistance, WithinIsStrictAndThreeDimensional) {
  EXPECT_TRUE(Game::GameManager::IsWithin({0, 0, 0}, {0.99f, 0, 0}, 1.0f));
  EXPECT_FALSE(Game::GameManager::IsWithin({0, 0, 0}, {1, 0, 0}, 1.0f)) << "exactly at the radius is outside";
  // The distance is about 1.04 (the square root of 3 x 0.36); without height it would be 0.85 and
  // inside.
  EXPECT_FALSE(Game::GameManager::IsWithin({0, 0, 0}, {0.6f, 0.6f, 0.6f}, 1.0f)) << "height counts";
}

}  // namespace
