#include <gtest/gtest.h>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameComponents.h"
#include "game/ui/ComponentPoolFactory.h"
#include "support/ScopedContentRoot.h"
#include "support/TestWorld.h"

namespace {

using Game::ComponentPoolFactory;

class ComponentPoolFactoryTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineComponents();
    Game::RegisterGameComponents();
    _world.builders["scenes/pools.json"] = [] {
      return engine::SceneLoader::LoadSceneFile("scenes/pools.json");
    };
    _world.engine.sceneManager().LoadScene(0);
  }

  engine::Node& At(const std::string& path) {
    return *_world.engine.sceneManager().GetSceneByBuildIndex(0).Find(path);
  }
  ComponentPoolFactory& Pool(const std::string& name) {
    return *At(name).GetComponent<ComponentPoolFactory>();
  }

  testing_support::ScopedContentRoot _contentRoot{GYMKEEPER_TEST_FIXTURES_DIR};
  testing_support::TestWorld _world{{"scenes/pools.json"}};
};

TEST_F(ComponentPoolFactoryTest, StartsWithItsItemsParkedAndInactive) {
  ComponentPoolFactory& pool = Pool("Stored");
  EXPECT_EQ(pool.CountInstances(), 0u);
  ASSERT_EQ(pool.Pool().size(), 3u);
  for (engine::Node* item : pool.Pool()) {
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(item->parent(), &At("Stored/Storage"));
  }
}

TEST_F(ComponentPoolFactoryTest, HandsOutInOrderAndGrowsUnderTheContentWhenEmpty) {
  ComponentPoolFactory& pool = Pool("Stored");
  engine::Node& content = At("Stored/Content");
  std::vector<engine::Node*> handedOut;
  for (int i = 0; i < 4; ++i) {
    auto* renderer = pool.Get<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << i;
    handedOut.push_back(&renderer->node());
  }
  EXPECT_EQ(pool.CountInstances(), 4u);
  EXPECT_TRUE(pool.Pool().empty());
  // Each item goes to the sibling slot equal to how many were out before it: in front of the header.
  for (size_t i = 0; i < handedOut.size(); ++i) {
    EXPECT_EQ(handedOut[i]->parent(), &content);
    EXPECT_TRUE(handedOut[i]->activeSelf());
    EXPECT_EQ(handedOut[i]->GetSiblingIndex(), i);
  }
  EXPECT_EQ(content.GetChild(4)->name(), "Header");
}

TEST_F(ComponentPoolFactoryTest, ReleaseParksOnlyItsOwnItemsOnce) {
  ComponentPoolFactory& pool = Pool("Stored");
  auto* first = pool.Get<engine::MeshRenderer>();
  auto* second = pool.Get<engine::MeshRenderer>();
  auto* foreign = Pool("InPlace").Get<engine::MeshRenderer>();

  pool.Release(foreign);
  EXPECT_EQ(pool.CountInstances(), 2u);
  EXPECT_TRUE(foreign->node().activeSelf()) << "a foreign item is left alone";

  pool.Release(first);
  pool.Release(first);
  EXPECT_EQ(pool.CountInstances(), 1u);
  EXPECT_EQ(pool.Pool().size(), 2u) << "the second release is ignored";
  EXPECT_FALSE(first->node().activeSelf());
  EXPECT_EQ(first->node().parent(), &At("Stored/Storage"));
  EXPECT_EQ(pool.Pool().back(), &first->node()) << "parked last, handed out again last";
  EXPECT_TRUE(second->node().activeSelf());
}

TEST_F(ComponentPoolFactoryTest, WithoutStorageItemsStayUnderTheContent) {
  ComponentPoolFactory& pool = Pool("InPlace");
  auto* item = pool.Get<engine::MeshRenderer>();
  pool.Release(item);
  EXPECT_EQ(item->node().parent(), &At("InPlace/Content"));
  EXPECT_FALSE(item->node().activeSelf());
}

TEST_F(ComponentPoolFactoryTest, PutInstancesToPoolQueuesHandedOutFirstWithoutHidingThem) {
  ComponentPoolFactory& pool = Pool("Stored");
  engine::Node* out = &pool.Get<engine::MeshRenderer>()->node();
  pool.PutInstancesToPool();
  EXPECT_EQ(pool.CountInstances(), 0u);
  ASSERT_EQ(pool.Pool().size(), 3u);
  EXPECT_EQ(pool.Pool().front(), out);
  EXPECT_TRUE(out->activeSelf());
  pool.HideUnusedInstances();
  EXPECT_FALSE(out->activeSelf());
}

TEST_F(ComponentPoolFactoryTest, DisposeDestroysTheParkedItems) {
  ComponentPoolFactory& pool = Pool("Stored");
  pool.Get<engine::MeshRenderer>();
  pool.Dispose();
  EXPECT_TRUE(pool.Pool().empty());
  EXPECT_EQ(pool.CountInstances(), 0u);
  _world.engine.Frame(0.02f);
  EXPECT_EQ(At("Stored/Storage").childCount(), 0u);
}

}  // namespace
