/*
 * Builds one visit to a gym and takes it down again. Setup runs from the game manager, which is
 * installed in the shared context, to the player, the level modules, the camera framing and the
 * HUD, and ends by giving the player its first state. Teardown stops the camera and its framing
 * first, then the modules, the HUD and the player, and removes the manager last. The state object
 * is reused, so whatever one visit creates must be gone before the next begins.
 */
#include "game/flow/states/GamePlayState.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/CameraFraming.h"
#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/player/states/PlayerIdleState.h"
#include "game/economy/cash/CashModule.h"
#include "game/economy/cash/FeeNoteModule.h"
#include "game/economy/inventory/InventoryModule.h"
#include "game/economy/inventory/InventoryModuleView.h"
#include "game/economy/progress/UINotificationModule.h"
#include "game/economy/progress/UISpritesModule.h"
#include "game/flow/EntityModule.h"
#include "game/flow/EntityModuleView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/LevelView.h"
#include "game/framework/Context.h"
#include "game/framework/Inject.h"
#include "game/framework/Injector.h"
#include "game/guide/GuideModule.h"
#include "game/places/items/WorkSpotRingModule.h"
#include "game/places/reception/ReceptionModule.h"
#include "game/places/reception/ReceptionModuleView.h"
#include "game/ui/HudManager.h"
#include "game/ui/huds/GamePlayHudMediator.h"

namespace Game::States {

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// destroying those members needs the complete types.
GamePlayState::GamePlayState() = default;
GamePlayState::~GamePlayState() = default;

const InjectionTable& GamePlayState::InjectionPoints() const {
  // Private points are filled only when the concrete class is GamePlayState itself; a subclass
  // without its own table would receive just the protected points of GameState.
  static const InjectionTable table = Inject::Points<GamePlayState>(
      GameState::InjectionPoints(), Inject::Private<&GamePlayState::_injector>(),
      Inject::Private<&GamePlayState::_context>(), Inject::Private<&GamePlayState::_gameView>(),
      Inject::Private<&GamePlayState::_hudManager>(), Inject::Private<&GamePlayState::_config>(),
      Inject::Private<&GamePlayState::_levelView>());
  return table;
}

void GamePlayState::Initialize() {
  _gameManager = std::make_unique<GameManager>(*_config);
  // Comes before the modules are made, since injection looks services up by exact class in a
  // context and a missing entry is an error.
  _context->Install(_gameManager.get());
  CreatePlayer();
  CreateLevelModules();
  // Needs the node of _playerView, so it can only follow CreatePlayer.
  _cameraFraming =
      std::make_unique<CameraFraming>(*_gameManager, *_gameView->CameraController, _playerView->node());
  _hudManager->ShowAdditional<GamePlayHudMediator>();
  _gameView->Joystick->SetEnabled(true);
  _player->SwitchToState(std::make_unique<Level::Player::PlayerState::PlayerIdleState>());
}

// The player appears at the gym's spawn point facing the entrance, with the camera rig on it.
void GamePlayState::CreatePlayer() {
  engine::Node* node = engine::Instantiate(_gameView->Player, _levelView->PlayerSpawnPoint()->position(),
                                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  _playerView = node->GetComponent<PlayerView>();
  if (_playerView == nullptr)
    throw std::logic_error("GameView.Player (" + _gameView->Player.path + ") has no PlayerView on its root");
  _player = std::make_unique<PlayerController>(_playerView, _context);
  // The manager gets a plain pointer; ownership stays with _player.
  _gameManager->Player = _player.get();
  node->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
  _gameView->CameraController->SetTarget(node);
  _gameView->CameraController->SetEnabled(true);
}

void GamePlayState::DisposePlayer() {
  if (_player == nullptr) return;
  _player->Dispose();
  engine::Engine::Current().DeleteLater(std::move(_player));
  _playerView = nullptr;
}

// The level modules in their fixed order; each is fully initialized before the next one is made, so it
// sees what the modules before it built. Modules join this list as their places are built.
void GamePlayState::CreateLevelModules() {
  // Reception is optional: AddModule throws when the view is missing, so a level without
  // ReceptionModuleView has to be skipped here, while one without EntityModuleView fails on the
  // next call.
  if (_levelView->node().GetComponent<ReceptionModuleView>() != nullptr)
    AddModule<ReceptionModule, ReceptionModuleView>(*_levelView);
  AddModule<EntityModule, EntityModuleView>(*_levelView);
  AddModule<Modules::CashModule, CashModuleView>(*_gameView);
  AddModule<Level::Inventory::InventoryModule, Level::Inventory::InventoryModuleView>(*_gameView);
  AddModule<UISpritesModule, UISpritesModuleView>(*_gameView);
  AddModule<UINotificationModule, UINotificationModuleView>(*_gameView);
  // What only shows the game: the fee notes, the rings at work spots and the first-steps guide, which
  // reads what every module before it built.
  AddModule<FeeNoteModule, FeeNoteModuleView>(*_gameView);
  AddModule<WorkSpotRingModule, WorkSpotRingModuleView>(*_gameView);
  AddModule<GuideModule, GuideView>(*_gameView);
}

void GamePlayState::ThrowMissingView(const engine::Component& component, const std::string& viewType) {
  throw std::runtime_error("Level module view " + viewType + " is missing on node \"" +
                           component.node().name() + "\"");
}

// Kept out of the AddModule template because Injector is incomplete in the header. The injector
// picks the table by the object's runtime class, so a module's own private points are filled even
// through this base reference.
void GamePlayState::InjectModule(Module<>& module) {
  _injector->Inject(&module);
}

void GamePlayState::Dispose() {
  _gameView->CameraController->SetEnabled(false);
  if (_cameraFraming != nullptr) {
    _cameraFraming->Dispose();
    engine::Engine::Current().DeleteLater(std::move(_cameraFraming));
  }
  // Two passes, so that every module is disposed while all the others still exist. The moves leave
  // null slots behind, which clear() then drops.
  for (auto& module : _levelModules) module->Dispose();
  for (auto& module : _levelModules) engine::Engine::Current().DeleteLater(std::move(module));
  _levelModules.clear();
  _hudManager->HideAdditional<GamePlayHudMediator>();
  _gameView->Joystick->SetEnabled(false);
  DisposePlayer();
  if (_gameManager != nullptr) {
    _gameManager->Dispose();
    // Uninstall reads the key from the object's concrete class and rejects null, so it must run
    // before the pointer is moved away.
    _context->Uninstall(_gameManager.get());
    engine::Engine::Current().DeleteLater(std::move(_gameManager));
  }
}

}  // namespace Game::States
