/*
 * Moves the game into the saved gym: Initialize shows the splash screen, settles a valid scene
 * index, unloads other scenes and starts an additive load. Control returns through the sceneLoaded
 * callback, which installs the scene's LevelView and switches to the play state. The subscription
 * id is non-zero while subscribed, and both Dispose and the destructor rely on that.
 */
#include "game/flow/states/GameLoadLevelState.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameModel.h"
#include "game/flow/LevelView.h"
#include "game/flow/states/GamePlayState.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/SplashScreenHudMediator.h"

namespace Game::States {

GameLoadLevelState::~GameLoadLevelState() {
  // Covers a state destroyed without Dispose; the engine check avoids reaching for the scene
  // manager after the engine has gone.
  if (_sceneLoadedId != 0 && engine::Engine::HasCurrent())
    engine::SceneManager::Instance().sceneLoaded.Remove(_sceneLoadedId);
}

const InjectionTable& GameLoadLevelState::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<GameLoadLevelState>(
      GameState::InjectionPoints(), Inject::Private<&GameLoadLevelState::_gameStateManager>(),
      Inject::Private<&GameLoadLevelState::_config>(), Inject::Private<&GameLoadLevelState::_context>(),
      Inject::Private<&GameLoadLevelState::_hudManager>());
  return table;
}

void GameLoadLevelState::Initialize() {
  _hudManager->ShowAdditional<SplashScreenHudMediator>();

  auto& scenes = engine::SceneManager::Instance();
  const int32_t sceneCount = scenes.sceneCountInBuildSettings();
  GameModel model = GameModel::Load(*_config);
  _hotel = model.Hotel;
  // Gym scenes start at index 2. With 5 scenes, a saved 0 becomes 2 and a saved 7 becomes 4; the
  // corrected number is saved back.
  if (_hotel <= 1) {
    _hotel = 2;
  } else if (_hotel >= sceneCount) {
    _hotel = sceneCount - 1;
  }
  model.Hotel = _hotel;
  model.Save();

  // Subscribed before the load is requested, so its completion cannot be missed.
  _sceneLoadedId = scenes.sceneLoaded.Add(
      [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  // Starts at 1, which leaves scene 0 loaded.
  for (int32_t index = 1; index < sceneCount; ++index) {
    if (scenes.IsLoaded(index)) scenes.UnloadSceneAsync(index);
  }
  LoadScene();
}

void GameLoadLevelState::LoadScene() {
  auto& scenes = engine::SceneManager::Instance();
  // The clamp cannot help a list of fewer than 3 scenes: with 2, a saved 5 becomes 1 and is
  // rejected here.
  if (_hotel < 2 || _hotel >= scenes.sceneCountInBuildSettings())
    throw std::runtime_error("GameLoadLevelState: no gym scene " + std::to_string(_hotel) +
                             " in the build list (it needs at least 3 scenes)");
  scenes.LoadSceneAsync(_hotel, engine::LoadSceneMode::Additive);
}

void GameLoadLevelState::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
  LevelView* levelView = nullptr;
  for (engine::Node* root : scene.GetRootNodes()) {
    levelView = root->GetComponent<LevelView>();
    if (levelView != nullptr) break;
  }
  if (levelView == nullptr)
    throw std::runtime_error("Gym scene \"" + scene.path() + "\" has no LevelView on a root node");
  // Installed before the switch, so the level view is already in the context when the play state
  // is entered.
  _context->Install(levelView);
  _gameStateManager->SwitchToState<GamePlayState>();
}

void GameLoadLevelState::Dispose() {
  if (_sceneLoadedId != 0) {
    engine::SceneManager::Instance().sceneLoaded.Remove(_sceneLoadedId);
    // Zeroing the id keeps the destructor from removing the handler again.
    _sceneLoadedId = 0;
  }
}

}  // namespace Game::States
