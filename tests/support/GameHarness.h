#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/CaughtExceptionCheck.h"
#include "support/ScopedContentRoot.h"

namespace Game {
class Context;
class GameManager;
class ItemController;
}  // namespace Game

namespace testing_support {

// Boots the real game start-up headless: a temp data dir with its own store, a content root and a scene
// list of the test's choice, frames at a fixed dt. The store can be seeded between construction and
// Boot(). Everything the engine logs is kept for the test to read. A test fails when the engine loop
// caught an exception, unless it says it expects some.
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
  // Runs frames until done() holds, for at most maxSeconds of game time: the seconds it took, or none
  // when it never held.
  std::optional<float> RunUntil(float maxSeconds, const std::function<bool()>& done);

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
  // The game manager of the gym in play.
  Game::GameManager& Manager() const;
  // Whether the item waits in the game manager's registry for the player (or a character) to work it.
  bool Registered(const Game::ItemController& item) const;

  // Stands the player on a spot for some frames: the spot's PLAYER_ON_ITEM once per frame, as the
  // player's spot state raises it.
  void StandOn(Game::ItemController& spot, int frames = 1);
  // Stands the player on a spot until done() holds, for at most maxFrames frames; whether it held.
  bool StandOnUntil(Game::ItemController& spot, int maxFrames, const std::function<bool()>& done);

  // Presses and releases the pointer over the centre of the node's UI rect, then runs one frame.
  void Click(engine::Node& node, int32_t pointerId = 0);

  // Engine log lines (condition texts) of one type, in order; and whether a line is there.
  std::vector<std::string> LogLines(engine::LogType type) const;
  bool Logged(const std::string& line) const;
  // How many exceptions the engine loop caught (a healthy run has none).
  int64_t caughtExceptions() const { return _engine->caughtExceptions(); }
  // For a test that provokes exceptions on purpose: how many the loop catches in the whole test.
  void ExpectCaughtExceptions(int64_t count) { _exceptionCheck.Expect(count); }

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
  CaughtExceptionCheck _exceptionCheck;
};

// Whether the owner's state machine is in a TState.
template <class TState, class TOwner>
bool In(const TOwner& owner) {
  return dynamic_cast<const TState*>(owner.CurrentState()) != nullptr;
}

}  // namespace testing_support
