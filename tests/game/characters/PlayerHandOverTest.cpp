/*
 * Starts handing a towel from the player's stack to a cabin, interrupts it in several ways and
 * counts the towels afterwards. The towel leaves both the live model and the store when the
 * hand-over starts, so each ending must either deliver it or bring it back. The first test
 * compares the model, the store and the stack on show; the second ends the whole game midway and
 * boots another on the same data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemToiletController.h"
#include "support/TowelsGym.h"

namespace {

using Game::ItemController;
using Game::ItemType;
using testing_support::TowelsGym;

enum class Cut { None, WalkOff, Restart, StickOnTheLastTick };

// The player starts with two towels: carried is 1 when the cabin got its towel and 2 when it came
// back.
struct HandOverCase {
  const char* what;
  Cut cut;
  size_t carried;  // afterwards, live and stored
  int finished;    // times the cabin heard ITEM_FINISHED
};

struct Counter {
  int count = 0;
  void On(ItemController*) { ++count; }
};

// The player carries two towels and stands on a cabin waiting for one (a bare cabin item on the gym's
// cabin node); the hand-over runs its course or is cut short.
TEST(PlayerHandOver, AHandOverCutShortPutsTheTowelBackOnTheStackAndSavesIt) {
  const HandOverCase cases[] = {
      {"runs its course", Cut::None, 1, 1},
      {"the player walks off", Cut::WalkOff, 2, 0},
      {"the game quits and starts again", Cut::Restart, 2, 0},
      {"the stick is touched on the tick it ends", Cut::StickOnTheLastTick, 1, 1},
  };
  for (const HandOverCase& c : cases) {
    SCOPED_TRACE(c.what);
    TowelsGym gym;
    // Written before Boot so that the game starts from this model, with two entries in Inventories
    // as the two towels.
    engine::PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":2,"Inventories":[2,2]})");
    gym.Boot();
    engine::Node& node = gym.game.NodeAt("Level/Cabin");
    auto cabin = std::make_unique<Game::ItemToiletController>(
        &node, 1.0f, ItemType::Cabine, node.GetComponent<Game::ItemAimView>(), "Cabin", 1);
    cabin->Model().Duration = cabin->Model().DurationNominal = 0.3f;
    Counter finished;
    cabin->ITEM_FINISHED.Add(Game::Delegate<ItemController*>::Of<&Counter::On>(&finished));
    gym.game.Manager().AddItem(cabin.get());
    gym.PutPlayerAt(node.position());
    gym.game.RunFrames(3);
    // The cuts below mean something only if the hand-over is already under way here.
    ASSERT_EQ(TowelsGym::StateOf(gym.Player()), "Game.Level.Player.PlayerState.PlayerPassInventoryState")
        << c.what;
    ASSERT_EQ(gym.Carried(), 1u) << c.what << ": the towel leaves the stack at the start";
    ASSERT_EQ(gym.CarriedInStore(), 1u) << c.what;

    switch (c.cut) {
      case Cut::None:
        // Longer than the 0.3 s the hand-over takes, so it ends by itself.
        gym.game.RunSeconds(0.4f);
        break;
      case Cut::WalkOff:
        engine::Input::InjectKey(engine::KeyCode::W, true);
        gym.game.RunFrames(3);
        break;
      case Cut::Restart:
        gym.game.Find<Game::GameStartBehaviour>()->Reload();
        gym.game.RunFrames(3);
        cabin->View = nullptr;  // went with the reloaded gym
        break;
      case Cut::StickOnTheLastTick:
        engine::Input::InjectKey(engine::KeyCode::W, true);
        gym.game.RunFrames(1);  // the stick takes the key after this frame's tick
        // With only half a frame as its duration, the hand-over ends on the next tick, the same
        // one in which the player first sees the stick. Delivery wins: one towel is left and the
        // cabin hears it once.
        cabin->Model().Duration = gym.game.dt() * 0.5f;
        gym.game.RunFrames(1);
        break;
    }
    EXPECT_EQ(gym.Carried(), c.carried) << c.what;
    EXPECT_EQ(gym.CarriedInStore(), c.carried) << c.what;
    EXPECT_EQ(gym.Inventory().PlayerInventoriesMap().size(), c.carried) << c.what << ": the stack shows it";
    EXPECT_EQ(finished.count, c.finished) << c.what;
    // Input is static and outlives this gym; a key still held would walk the next case's player
    // off.
    engine::Input::InjectKey(engine::KeyCode::W, false);
    // The manager got a raw pointer, so the cabin is taken out before its owner frees it at the
    // end of the pass.
    gym.game.Manager().RemoveItem(cabin.get());
  }
}

TEST(PlayerHandOver, QuittingInTheMiddleOfAHandOverKeepsTheTowelInTheStore) {
  const auto dataDir = std::filesystem::temp_directory_path() / "gymkeeper-handover-quit";
  // Clears what an earlier run may have left, since a stored model there would be loaded.
  std::filesystem::remove_all(dataDir);
  auto options = TowelsGym::Options();
  options.dataDir = dataDir;
  std::unique_ptr<Game::ItemToiletController> cabin;  // outlives the game, as the gym's own items go first
  {
    testing_support::GameHarness game(options);
    engine::PlayerPrefs::SetString("model", R"({"Cash":0,"Hotel":2,"Inventories":[2,2]})");
    game.Boot();
    game.RunFrames(3);
    engine::Node& node = game.NodeAt("Level/Cabin");
    cabin = std::make_unique<Game::ItemToiletController>(&node, 1.0f, ItemType::Cabine,
                                                         node.GetComponent<Game::ItemAimView>(), "Cabin", 1);
    cabin->Model().Duration = cabin->Model().DurationNominal = 0.3f;
    Game::GameManager& manager = *game.RootContext().Get<Game::GameManager>();
    manager.AddItem(cabin.get());
    manager.Player->Node().SetPosition(node.position());
    game.RunFrames(3);
    ASSERT_EQ(manager.Model.Inventories.size(), 1u) << "the towel is on its way";
    cabin->View = nullptr;  // goes with the game
  }
  // Same data folder, but no model is set this time: the two towels can only come from what the
  // first game stored.
  testing_support::GameHarness game(options);
  game.Boot();
  game.RunFrames(3);
  EXPECT_EQ(game.RootContext().Get<Game::GameManager>()->Model.Inventories.size(), 2u);
  std::filesystem::remove_all(dataDir);
}

}  // namespace
