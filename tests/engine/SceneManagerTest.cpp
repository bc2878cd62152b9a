/*
 * Checks that asynchronous scene loads and unloads take effect when the engine runs a frame, and
 * in which order their effects are seen. The fixture gives the test world three scenes made of
 * stub nodes; the destruction of those nodes and the manager's loaded and unloaded events all
 * append to one shared journal. A test that compares the journal first brings the world to a known
 * state and clears it, then queues an operation, runs one frame and looks at what was written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using engine::LoadSceneMode;
using engine::Scene;

// Writes down when it is destroyed, so a test sees an unload take a scene's nodes down.
class Goodbye : public engine::Component {
 public:
  explicit Goodbye(std::vector<std::string>& journal) : _journal(journal) {}
  void OnDestroy() override { _journal.push_back(node().name() + " destroyed"); }

 private:
  std::vector<std::string>& _journal;
};

class SceneManagerTest : public testing::Test {
 protected:
  SceneManagerTest() {
    for (const char* name : {"main", "loader", "gym2"}) {
      // The lambda keeps a copy of the pointer, which stays valid after the loop because it points
      // to a string literal.
      _world.builders[name] = [this, name] {
        std::vector<std::unique_ptr<engine::Node>> roots;
        for (const char* root : {"A", "B"}) {
          auto node = std::make_unique<engine::Node>(std::string(name) + "." + root);
          node->AddComponent<Goodbye>(_journal);
          roots.push_back(std::move(node));
        }
        return roots;
      };
    }
    _world.engine.sceneManager().sceneLoaded.Add([this](Scene& scene, LoadSceneMode mode) {
      std::string roots;
      // Each name is followed by a space, so the expected strings below end in one too.
      for (engine::Node* root : scene.GetRootNodes()) roots += root->name() + " ";
      _journal.push_back("loaded " + scene.name() +
                         (mode == LoadSceneMode::Additive ? " additive: " : " single: ") + roots);
    });
    _world.engine.sceneManager().sceneUnloaded.Add(
        [this](Scene& scene) { _journal.push_back("unloaded " + scene.name()); });
  }

  std::vector<std::string> _journal;  // outlives the world, whose teardown destroys nodes
  // The order of the names sets the build indices the tests use: main is 0, loader 1 and gym2 2.
  testing_support::TestWorld _world{{"main", "loader", "gym2"}};
};

TEST_F(SceneManagerTest, AsyncLoadsFinishAtTheFrameBoundaryWithTheirRootNodes) {
  auto& scenes = _world.engine.sceneManager();
  EXPECT_EQ(scenes.sceneCountInBuildSettings(), 3);
  scenes.LoadScene(0);
  _journal.clear();
  auto& operation = scenes.LoadSceneAsync(2, LoadSceneMode::Additive);
  EXPECT_FALSE(operation.isDone);
  EXPECT_FALSE(scenes.IsLoaded(2));
  _world.engine.Frame(0.02f);
  EXPECT_TRUE(operation.isDone);
  EXPECT_TRUE(scenes.IsLoaded(0));
  EXPECT_TRUE(scenes.IsLoaded(2));
  EXPECT_EQ(_journal, (std::vector<std::string>{"loaded gym2 additive: gym2.A gym2.B "}));
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesNodesAndSingleLoadReplacesEverything) {
  auto& scenes = _world.engine.sceneManager();
  scenes.LoadScene(0);
  scenes.LoadSceneAsync(2, LoadSceneMode::Additive);
  _world.engine.Frame(0.02f);
  _journal.clear();
  scenes.UnloadSceneAsync(2);
  _world.engine.Frame(0.02f);
  // Both roots go before the unloaded event, so its listeners run when the nodes are already
  // destroyed.
  EXPECT_EQ(_journal, (std::vector<std::string>{"gym2.A destroyed", "gym2.B destroyed", "unloaded gym2"}));
  EXPECT_FALSE(scenes.IsLoaded(2));
  EXPECT_TRUE(scenes.IsLoaded(0));

  _journal.clear();
  scenes.LoadSceneAsync(1, LoadSceneMode::Single);
  _world.engine.Frame(0.02f);
  EXPECT_FALSE(scenes.IsLoaded(0));
  EXPECT_TRUE(scenes.IsLoaded(1));
  // Stops here on an empty journal, where back() would be undefined.
  ASSERT_FALSE(_journal.empty());
  EXPECT_EQ(_journal.back(), "loaded loader single: loader.A loader.B ");
  EXPECT_NE(std::find(_journal.begin(), _journal.end(), "main.A destroyed"), _journal.end());
}

TEST_F(SceneManagerTest, AnIndexOutsideTheBuildListIsAnError) {
  auto& scenes = _world.engine.sceneManager();
  // Three scenes give the valid indices 0 to 2, so 3 is the first past the end.
  EXPECT_THROW(scenes.LoadSceneAsync(3, LoadSceneMode::Additive), std::out_of_range);
  EXPECT_THROW(scenes.GetSceneByBuildIndex(-1), std::out_of_range);
}

}  // namespace
