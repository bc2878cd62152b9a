/*
 * Moves the player by joystick on top of the searching inherited from PlayerFindEntityState.
 * Entering enables the navigation agent, copies both speeds from the model and subscribes to the
 * tick. Each tick turns the player, steps along the new facing, and goes idle once the stick is
 * released.
 */
#include "game/characters/player/states/PlayerWalkState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/PlayerView.h"
#include "game/characters/player/states/PlayerIdleState.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/Timer.h"

namespace Game::Level::Player::PlayerState {

namespace {

constexpr float kRadToDeg = 57.29578f;

// The signed shortest turn from a to b, in (-180, 180] degrees.
float DeltaAngle(float a, float b) {
  // For example, from 350 to 10 fmod gives -340, and adding 360 makes it 20; from 10 to 350 it
  // gives 340, which becomes -20.
  float delta = std::fmod(b - a, 360.0f);
  if (delta < 0.0f) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

}  // namespace

void PlayerWalkState::Initialize() {
  PlayerFindEntityState::Initialize();
  _player->View()->NavMeshAgent()->SetEnabled(true);
  _walkSpeed = _player->Model.WalkSpeed;
  _rotateSpeed = _player->Model.RotateSpeed;
  Listen<&PlayerWalkState::OnWalkTick>(_timer->TICK());
  _player->View()->Walk(CarriedCount(*_gameManager));
}

void PlayerWalkState::OnWalkTick() {
  const Joystick& joystick = *_gameView->Joystick;
  const float h = joystick.Horizontal;
  const float v = joystick.Vertical;
  const float deltaTime = engine::Time::deltaTime();
  engine::Node& player = _player->Node();

  const float rigYaw = _gameView->CameraController->node().localEulerAngles().y;
  // With h first, atan2 is 0 for a stick pushed straight up and 90 degrees for full right, so the
  // yaw grows clockwise from up.
  const float target = rigYaw + 45.0f + std::atan2(h, v) * kRadToDeg;
  const glm::vec3 euler = player.localEulerAngles();
  const float delta = DeltaAngle(euler.y, target);
  const float deflection = h * h + v * v;
  // Clamped to 1, so a long frame lands on the target at most and never turns past it.
  const float turn = std::clamp(deflection * _rotateSpeed * deltaTime, 0.0f, 1.0f);
  player.SetLocalEulerAngles(glm::vec3(0.0f, euler.y + turn * delta, euler.z));

  // The root restores the stick's length from its square. Being 45 degrees off halves the speed;
  // delta is the angle before this tick's turn.
  const float speed = std::sqrt(deflection) * (1.0f - std::min(std::abs(delta) / 90.0f, 1.0f)) * _walkSpeed;
  glm::vec3 forward = player.forward();
  const float length = glm::length(forward);
  forward = length < 0.00001f ? glm::vec3(0.0f) : forward / length;
  // Through the agent, which slides along walls and furniture instead of passing them.
  _player->View()->NavMeshAgent()->Move(forward * (speed * deltaTime));

  if (!joystick.IsTouched) _player->SwitchToState<PlayerIdleState>();
}

}  // namespace Game::Level::Player::PlayerState
