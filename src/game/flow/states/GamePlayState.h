#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/flow/GameState.h"
#include "game/flow/Module.h"
#include "game/framework/TypeName.h"

namespace Game {
class CameraFraming;
class Context;
class GameConfig;
class GameManager;
class GameView;
class HudManager;
class Injector;
class LevelView;
class PlayerController;
class PlayerView;
}  // namespace Game

namespace Game::States {

// Playing one gym: builds the game manager and the level modules, and takes them all down again when the
// player moves to another gym. The same object serves every gym visit (it is switched to by class).
class GamePlayState : public GameState {
 public:
  GamePlayState();
  ~GamePlayState() override;

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  // Creates, registers, injects and initializes one level module of class T with its view of class TView,
  // found on the node of component.
  template <class T, class TView>
  T* AddModule(const engine::Component& component) {
    TView* view = component.node().GetComponent<TView>();
    if (view == nullptr) ThrowMissingView(component, TypeName::Of(typeid(TView)));
    auto module = std::make_unique<T>(view);
    T* raw = module.get();
    _levelModules.push_back(std::move(module));
    InjectModule(*raw);
    raw->Initialize();
    return raw;
  }

  GameManager* CurrentGameManager() const { return _gameManager.get(); }
  PlayerController* Player() const { return _player.get(); }
  const std::vector<std::unique_ptr<Module<>>>& LevelModules() const { return _levelModules; }

 private:
  void InjectModule(Module<>& module);
  [[noreturn]] static void ThrowMissingView(const engine::Component& component, const std::string& viewType);
  void CreateLevelModules();
  void CreatePlayer();
  void DisposePlayer();

  Injector* _injector = nullptr;
  Context* _context = nullptr;
  GameView* _gameView = nullptr;
  HudManager* _hudManager = nullptr;
  GameConfig* _config = nullptr;
  LevelView* _levelView = nullptr;
  std::unique_ptr<GameManager> _gameManager;
  PlayerView* _playerView = nullptr;
  std::unique_ptr<PlayerController> _player;
  std::vector<std::unique_ptr<Module<>>> _levelModules;
  std::unique_ptr<CameraFraming> _cameraFraming;
};

}  // namespace Game::States
