/*
 * Moves a node tree out of its scene, loads another scene in its place, and checks that the tree's
 * component keeps updating and is destroyed once, together with the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

struct Keeper : Component {
  explicit Keeper(std::vector<std::string>* log) : hooks(log) {}
  void Update() override { ++updates; }
  void OnDestroy() override { hooks->push_back("destroyed"); }
  std::vector<std::string>* hooks;
  int updates = 0;
};

TEST(DontDestroyOnLoadTest, KeptTreeSurvivesSingleLoadsAndGoesWithTheEngine) {
  // Declared outside the block because Keeper still writes to it while the world is torn down.
  std::vector<std::string> hooks;
  {
    testing_support::TestWorld world({"first", "second"});
    Scene& first = world.LoadEmpty();
    Node* shell = first.CreateRoot("Shell");
    Node* player = shell->CreateChild("SoundPlayer");
    auto* keeper = player->AddComponent<Keeper>(&hooks);
    first.CreateRoot("Level");

    world.engine.sceneManager().DontDestroyOnLoad(player);  // takes the whole tree from its root
    // Of the two roots only "Level" is left: the call named the child, but Shell moved with it.
    EXPECT_EQ(first.rootCount(), 1u);
    world.engine.sceneManager().LoadSceneAsync(1, LoadSceneMode::Single);
    // The load is asynchronous, so frames must run before the first scene is gone.
    world.engine.RunFrames(2, 0.1f);

    EXPECT_FALSE(first.isLoaded());
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(player->scene(), &world.engine.sceneManager().persistentScene());
    EXPECT_EQ(player->parent(), shell);
    EXPECT_GT(keeper->updates, 0);
  }
  EXPECT_EQ(hooks, std::vector<std::string>{"destroyed"});
}

}  // namespace
}  // namespace engine
