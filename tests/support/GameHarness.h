#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/ScopedContentRoot.h"

namespace Game {
class Context;
}

namespace testing_support {

// Boots the real game start-up headless: a temp data dir with its own store, a content root and a scene
// list of the test's choice, frames at a fixed dt. The store can be seeded between construction and
// Boot(). Everything the engine logs is kept for the test to read.
class GameHarness {
 public:
  struct Options {
    std::filesystem::path contentRoot;               // empty: the game's own content
    std::optional<std::vector<std::string>> scenes;  // empty: the content's build.json
    std::filesystem::path dataDir;                   // empty: a fresh one, removed at the end
    int32_t startScene = 0;                          // 1: start in the shell's loader, as the game does
    uint32_t seed = 1;
    float dt = 1.0f / 60.0f;
  };

  GameHarness();
  explicit GameHarness(Options options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Loads the main scene; the start-up component runs in the first frame.
  void Boot();
  void RunFrames(int64_t frames);
  void RunSeconds(float seconds);

  engine::Engine& engine() { return *_engine; }
  const std::filesystem::path& dataDir() const { return _dataDir; }
  float dt() const { return _options.dt; }

  // The first component of type T in the loaded scenes or among the nodes kept across loads (inactive
  // nodes included), or null.
  template <class T>
  T* Find() const {
    for (engine::Scene* scene : Scenes())
      for (engine::Node* root : scene->GetRootNodes())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
  }
  // The node at "Root/Child/..." in the loaded scenes; throws when missing.
  engine::Node& NodeAt(const std::string& path) const;
  // The root injection context of the running game.
  Game::Context& RootContext() const;

  // Presses and releases the pointer over the centre of the node's UI rect, then runs one frame.
  void Click(engine::Node& node, int32_t pointerId = 0);

  // Engine log lines (condition texts) of one type, in order; and whether a line is there.
  std::vector<std::string> LogLines(engine::LogType type) const;
  bool Logged(const std::string& line) const;
  // How many exceptions the engine loop caught (a healthy run has none).
  int64_t caughtExceptions() const { return _engine->caughtExceptions(); }

 private:
  struct LogLine {
    engine::LogType type;
    std::string text;
  };

  // The loaded scenes, then the scene of the nodes kept across loads.
  std::vector<engine::Scene*> Scenes() const;

  Options _options;
  std::filesystem::path _dataDir;
  ScopedContentRoot _contentRoot;
  std::unique_ptr<engine::Engine> _engine;
  std::vector<LogLine> _log;
  engine::EngineLog::ReceiverId _receiver = 0;
};

}  // namespace testing_support
