#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameComponents.h"
#include "support/ScopedContentRoot.h"

namespace {

// Every shipped scene of the build list only names types the engine and the game register, and all its
// references hold.
TEST(ShippedScenes, LoadWithTheRegisteredTypes) {
  engine::Engine engine;  // clip fields look their clips up in the running engine
  const testing_support::ScopedContentRoot contentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
  engine::RegisterEngineComponents();
  Game::RegisterGameComponents();
  const auto buildList = engine::Resources::Load("build")["scenes"];
  ASSERT_GE(buildList.size(), 4u) << "main, loader and at least two gyms";
  for (const auto& path : buildList) {
    std::vector<std::unique_ptr<engine::Node>> roots;
    EXPECT_NO_THROW(roots = engine::SceneLoader::LoadSceneFile(path.get<std::string>())) << path;
    EXPECT_FALSE(roots.empty()) << path;
  }
}

}  // namespace
