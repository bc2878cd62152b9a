/*
 * Joins the player's view, model and states: the constructor builds a child context and injector
 * for the states and copies the speeds from the config, and each state switch also updates the
 * state name held by the view. Dispose ends the states and destroys the view's node, so the
 * controller is not to be used after it.
 */
#include "game/characters/player/PlayerController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/StateDump.h"
#include "game/framework/TypeName.h"

namespace Game {

PlayerController::PlayerController(PlayerView* view, Context* context)
    : _view(view),
      _context(std::make_unique<Context>(context)),
      _injector(std::make_unique<Injector>(_context.get())),
      _stateManager(std::make_unique<StateManager<PlayerState>>()) {
  // The child context receives this controller before the state manager is injected from it, so
  // that the states can reach the player.
  _context->Install(this, _injector.get());
  _injector->Inject(_stateManager.get());
  const GameConfig& config = *context->Get<GameConfig>();
  Model.WalkSpeed = config.PlayerWalkSpeed;
  Model.RotateSpeed = config.PlayerRotationSpeed;
  // The config must be in the context, but the game manager may be absent; the player is then left
  // out of the state dump.
  if (context->Contains<GameManager>()) {
    _gameManager = context->Get<GameManager>();
    _gameManager->AddStateDumpSource(this);
  }
}

PlayerController::~PlayerController() = default;

void PlayerController::SwitchToState(std::unique_ptr<PlayerState> state) {
  _stateManager->SwitchToState(std::move(state));
  ShowCurrentState();
}

void PlayerController::ShowCurrentState() {
  PlayerState* current = _stateManager->Current();
  // Dereferencing inside typeid yields the concrete state class rather than the PlayerState base,
  // and the null check must come first.
  _view->SetCurrentState(current ? std::optional<std::type_index>(typeid(*current)) : std::nullopt);
}

void PlayerController::Dispose() {
  // Leaves the dump before the node is destroyed, because AddStateEntries reads the node's
  // position.
  if (_gameManager != nullptr) _gameManager->RemoveStateDumpSource(this);
  _gameManager = nullptr;
  _stateManager->Dispose();
  engine::Engine::Current().Destroy(&_view->node());
}

glm::vec3 PlayerController::GetInventoryPosition(int index) const {
  // The offset runs along world up, whatever the holder's rotation: index 0 sits on the holder and
  // index 3 sits 0.3 above it.
  return _view->InventoryPosition() +
         glm::vec3(0.0f, static_cast<float>(index) * PlayerView::InventoryHeight, 0.0f);
}

glm::quat PlayerController::GetInventoryRotation() const {
  return _view->InventoryRotation();
}

void PlayerController::AddStateEntries(StateDump& dump) const {
  const PlayerState* current = _stateManager->Current();
  dump.SetPlayer(Node().position(), current != nullptr ? TypeName::Dotted(typeid(*current)) : "");
  if (_context->Contains<GameView>() && _context->Get<GameView>()->CameraController != nullptr)
    dump.root()["player"]["cameraYaw"] =
        std::round(_context->Get<GameView>()->CameraController->node().localEulerAngles().y * 100.0f) /
        100.0f;
}

engine::Node& PlayerController::Node() const {
  return _view->node();
}

}  // namespace Game
