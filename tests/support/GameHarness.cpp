/*
 * Runs a whole game inside a test process. The constructor resets process-wide state, opens the
 * store and creates the engine; Boot loads the scenes, and the frame methods then advance the
 * engine by the fixed dt. Waiting, standing on a spot and clicking all end in RunFrames, so time
 * passes only when a test asks for it. Lookups walk the scenes, or go through the start
 * component's root context to the game manager, which needs a started game.
 */
#include "support/GameHarness.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/GameBoot.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStartBehaviour.h"
#include "game/framework/Context.h"
#include "game/places/items/ItemController.h"
#include "game/shell/App.h"
#include "game/shell/Loader.h"
#include "game/shell/UpdateNotifyHelper.h"

namespace testing_support {
namespace {

std::filesystem::path FreshDataDir() {
  // The process id keeps parallel test processes apart and the counter keeps harnesses of one
  // process apart: the second harness of process 4321 gets gymkeeper-harness-4321-1 plus the
  // test's name.
  static std::atomic<int> counter{0};
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "gymkeeper-harness-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  if (test != nullptr) name += std::string("-") + test->name();
  // Names of parameterized tests contain a slash, as in Works/0, which would otherwise add a
  // directory level.
  for (char& c : name)
    if (c == '/') c = '_';
  auto path = std::filesystem::temp_directory_path() / name;
  // Process ids get reused, so a directory left by an earlier run is emptied first.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

// Members are initialised in declaration order, _options first, so the later ones read _options
// and not the moved-from parameter.
GameHarness::GameHarness(Options options)
    : _options(std::move(options)),
      _dataDir(_options.dataDir.empty() ? FreshDataDir() : _options.dataDir),
      _contentRoot(_options.contentRoot.empty() ? std::filesystem::path(GYMKEEPER_SOURCE_CONTENT_DIR)
                                                : _options.contentRoot) {
  engine::Random::Seed(_options.seed);
  // Each harness is a new process for the shell: no app, no loader run, a fresh set of local services.
  App::ResetProcessState();
  Loader::ResetProcessState();
  UpdateNotifyHelper::ResetProcessState();
  engine::Application::SetDataDir(_dataDir);
  engine::PlayerPrefs::Open(_dataDir);
  // Registered before the engine is created, so lines logged during its construction are kept too.
  // The lambda holds this, so the destructor has to remove it.
  _receiver = engine::EngineLog::AddReceiver(
      [this](engine::LogType type, const std::string& condition, const std::string&) {
        _log.push_back({type, condition});
      });
  _engine = std::make_unique<engine::Engine>();
}

GameHarness::~GameHarness() {
  // The count is read from the engine, so this must come before the reset.
  _exceptionCheck.Verify(caughtExceptions());
  _engine.reset();
  engine::EngineLog::RemoveReceiver(_receiver);
  engine::PlayerPrefs::Close();
  engine::EngineLog::SetErrorsOnly(false);
  // A directory the test passed in stays, so another harness can open the same store.
  if (!_options.dataDir.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(_dataDir, ignored);
}

void GameHarness::Boot() {
  app::BootGame(*_engine, _options.scenes, _options.startScene);
}

void GameHarness::RunFrames(int64_t frames) {
  _engine->RunFrames(frames, _options.dt);
}

void GameHarness::RunSeconds(float seconds) {
  // Rounds to the nearest frame but runs at least one: at a dt of 1/60, 0.1 seconds gives 6 frames
  // and 0.001 seconds still gives 1.
  RunFrames(std::max<int64_t>(1, std::llround(seconds / _options.dt)));
}

std::optional<float> GameHarness::RunUntil(float maxSeconds, const std::function<bool()>& done) {
  // The condition is asked before the first frame, so one that already holds returns 0. The last
  // frame may pass the limit: 0.02 seconds at 1/60 allows two frames.
  float seconds = 0.0f;
  while (!done()) {
    if (seconds >= maxSeconds) return std::nullopt;
    RunFrames(1);
    seconds += _options.dt;
  }
  return seconds;
}

std::vector<engine::Scene*> GameHarness::Scenes() const {
  std::vector<engine::Scene*> scenes = _engine->sceneManager().LoadedScenes();
  // Added last, so a match in a loaded scene wins over one among the kept nodes.
  scenes.push_back(&_engine->sceneManager().persistentScene());
  return scenes;
}

engine::Node& GameHarness::NodeAt(const std::string& path) const {
  for (engine::Scene* scene : Scenes())
    if (engine::Node* node = scene->Find(path)) return *node;
  throw std::runtime_error("GameHarness: no node at " + path);
}

Game::Context& GameHarness::RootContext() const {
  auto* start = Find<Game::GameStartBehaviour>();
  // The component can exist before it has a context, so both are checked.
  if (start == nullptr || start->Context() == nullptr)
    throw std::runtime_error("GameHarness: the game has not started (no root context yet)");
  return *start->Context();
}

Game::GameManager& GameHarness::Manager() const {
  return *RootContext().Get<Game::GameManager>();
}

bool GameHarness::Registered(const Game::ItemController& item) const {
  const auto& items = Manager().Items();
  // Items are compared by address, not by content.
  return std::find(items.begin(), items.end(), &item) != items.end();
}

void GameHarness::StandOn(Game::ItemController& spot, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    spot.FirePlayerOnItem();
    RunFrames(1);
  }
}

bool GameHarness::StandOnUntil(Game::ItemController& spot, int maxFrames, const std::function<bool()>& done) {
  for (int frame = 0; frame < maxFrames && !done(); ++frame) {
    spot.FirePlayerOnItem();
    RunFrames(1);
  }
  // Asked once more because the condition may have come true in the very last frame.
  return done();
}

void GameHarness::Click(engine::Node& node, int32_t pointerId) {
  auto* rect = node.GetComponent<engine::ui::RectTransform>();
  if (rect == nullptr) throw std::runtime_error("GameHarness: " + node.Path() + " has no RectTransform");
  const glm::vec2 centre = rect->screenRect().center();
  // The click goes to a screen position, not to the node, so something covering the centre can
  // take it. Press and release are both queued before the single frame.
  engine::Input::InjectPointerDown(pointerId, centre);
  engine::Input::InjectPointerUp(pointerId, centre);
  RunFrames(1);
}

std::vector<std::string> GameHarness::LogLines(engine::LogType type) const {
  std::vector<std::string> lines;
  for (const LogLine& line : _log)
    if (line.type == type) lines.push_back(line.text);
  return lines;
}

bool GameHarness::Logged(const std::string& line) const {
  for (const LogLine& entry : _log)
    if (entry.text == line) return true;
  return false;
}

}  // namespace testing_support
