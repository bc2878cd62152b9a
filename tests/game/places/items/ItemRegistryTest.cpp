/*
 * Checks how the game manager picks the item the player is standing on. Spots are created around
 * the player's position, registered in a chosen order, and looked up through two separate
 * searches, one for items to work on and one for collectibles. No frames run after the setup, so
 * the player stays put and only registry order and distance decide the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/player/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/flow/states/GamePlayState.h"
#include "game/framework/Context.h"
#include "game/places/items/ItemController.h"
#include "support/GameHarness.h"

namespace Game {
namespace {

// Gym 2 in play; items are spots of radius 1 placed relative to the player.
class ItemRegistryTest : public testing::Test {
 protected:
  // Gameplay has to be the current state before its manager can be taken, and a failed assertion
  // here keeps the test body from running.
  void SetUp() override {
    game.Boot();
    game.RunFrames(2);
    auto* play = dynamic_cast<States::GamePlayState*>(game.RootContext().Get<GameStateManager>()->Current());
    ASSERT_NE(play, nullptr);
    gameManager = play->CurrentGameManager();
    player = gameManager->Player->Node().position();
  }

  // Creates a spot without registering it, so a test can choose the order itself. The fixture owns
  // the item, and the returned pointer stays valid as the vector grows because each item has its
  // own allocation.
  ItemController* Spot(const std::string& name, const glm::vec3& offset, ItemType type) {
    engine::Node* node = game.engine().sceneManager().GetSceneByBuildIndex(2).CreateRoot(name);
    node->SetPosition(player + offset);
    items.push_back(std::make_unique<ItemController>(node, 1.0f, type));
    return items.back().get();
  }

  // Declared before the game, so the items are destroyed after it and the registry never outlives
  // what it points to.
  std::vector<std::unique_ptr<ItemController>> items;
  testing_support::GameHarness game;
  GameManager* gameManager = nullptr;
  glm::vec3 player{0.0f};
};

TEST_F(ItemRegistryTest, ThePlayerGetsTheFirstRegisteredItemThatHoldsItNotTheNearest) {
  ItemController* edge = Spot("Edge", {1.0f, 0.0f, 0.0f}, ItemType::BuyUpdate);  // exactly at its radius
  ItemController* farther = Spot("Farther", {0.0f, 0.0f, 0.9f}, ItemType::BuyUpdate);
  ItemController* nearer = Spot("Nearer", {0.0f, 0.0f, 0.1f}, ItemType::Clean);
  ItemController* pile = Spot("Pile", {0.0f, 0.0f, 0.0f}, ItemType::CashPile);
  // Registration order differs from creation order: farther, at 0.9, goes in ahead of nearer, at
  // 0.1, and wins for that reason. The pile is registered earlier still and lies at distance 0,
  // but the work search passes over it.
  for (ItemController* item : {edge, pile, farther, nearer}) gameManager->AddItem(item);

  EXPECT_EQ(gameManager->FindClosestUsedItem(), farther);
  EXPECT_EQ(gameManager->FindClosestCollectibles(), pile);

  // An item put back after being worked goes behind the others.
  gameManager->RemoveItem(farther);
  // The order is now edge, pile, nearer, farther, so nearer is the first work item that holds the
  // player.
  gameManager->AddItem(farther);
  EXPECT_EQ(gameManager->FindClosestUsedItem(), nearer);

  // Out of the registry, out of reach, whatever the distance.
  gameManager->RemoveItem(nearer);
  gameManager->RemoveItem(farther);
  gameManager->RemoveItem(pile);
  EXPECT_EQ(gameManager->FindClosestUsedItem(), nullptr)
      << "an item exactly at its radius does not hold the player";
  EXPECT_EQ(gameManager->FindClosestCollectibles(), nullptr);
  // Only edge is still registered at this point; the other three are removed a second time.
  for (ItemController* item : {edge, nearer, farther, pile}) gameManager->RemoveItem(item);
}

}  // namespace
}  // namespace Game
