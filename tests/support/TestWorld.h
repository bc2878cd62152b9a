#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "support/CaughtExceptionCheck.h"

namespace testing_support {

// An engine with scenes built in code: scene "name" is whatever the registered builder returns. A test
// fails when the engine loop caught an exception, unless it says it expects some.
class TestWorld {
 public:
  using Build = std::function<std::vector<std::unique_ptr<engine::Node>>()>;

  explicit TestWorld(std::vector<std::string> sceneNames = {"main"}) {
    engine.sceneManager().SetBuildList(sceneNames);
    engine.sceneManager().SetSceneBuilder([this](const std::string& path) {
      auto it = builders.find(path);
      return it == builders.end() ? std::vector<std::unique_ptr<engine::Node>>{} : it->second();
    });
  }
  ~TestWorld() { _exceptionCheck.Verify(engine.caughtExceptions()); }
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // For a test that provokes exceptions on purpose: how many the loop catches in the whole test.
  void ExpectCaughtExceptions(int64_t count) { _exceptionCheck.Expect(count); }

  // An empty scene 0, loaded, to put nodes in.
  engine::Scene& LoadEmpty() { return engine.sceneManager().LoadScene(0); }

  // The content scene file at path (under the content root) as the only scene, loaded.
  engine::Scene& LoadSceneFile(const std::string& path) {
    engine.sceneManager().SetBuildList({path});
    engine.sceneManager().SetSceneBuilder(
        [](const std::string& scenePath) { return engine::SceneLoader::LoadSceneFile(scenePath); });
    return engine.sceneManager().LoadScene(0);
  }

  engine::Engine engine;
  std::map<std::string, Build> builders;

 private:
  CaughtExceptionCheck _exceptionCheck;
};

}  // namespace testing_support
