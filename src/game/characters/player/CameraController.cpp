/*
 * Moves the camera rig each frame in LateUpdate: the position eases toward an aim point, the
 * rotation toward the yaw given by the sign, and a timer ends temporary zooms. Most setters only
 * store what the next frame reads, while zooming hands a tween to the tween manager. A temporary
 * look needs SetTarget before ZoomIn(true), or the target to return to is not saved.
 */
#include "game/characters/player/CameraController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace Game {

namespace {

// Normalised linear interpolation along the shorter arc.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the blend
  // would take the longer way round.
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void CameraController::Awake() {
  // Both zoom levels are measured from this z: a camera placed at -20 zooms in to -15 and back out
  // to -20.
  _zInitialPosition = _camera->node().localPosition().z;
  _sign = 0;
}

void CameraController::OnEnable() {
  node().SetPosition(glm::vec3(0.0f));
}

void CameraController::SetTarget(engine::Node* target) {
  // During a temporary look the saved target is kept, so a second look in a row still returns to
  // the one before the first.
  if (!_isAutoZoomOut) _prevTarget = _target;
  _target = target;
}

void CameraController::ZoomTo(float z) {
  auto& tweens = engine::Engine::Current().Service<engine::TweenManager>();
  engine::Node& cameraNode = _camera->node();
  // Drops a zoom still in progress, or two tweens would compete for the same z.
  tweens.Kill(cameraNode);
  tweens.MoveLocalZ(cameraNode, z, _zoomDuration);
}

void CameraController::SetFraming(const engine::Node* framed, const glm::vec3& centre) {
  _framed = framed;
  _framingCentre = centre;
}

glm::vec3 CameraController::AimOf(const engine::Node& target) const {
  const glm::vec3 position = target.position();
  if (&target != _framed) return position;
  glm::vec3 offset = (_framingCentre - position) * _framingPull;
  offset.y = 0.0f;
  const float length = glm::length(offset);
  // With a pull of 0.5, a reach of 4 and a centre 20 units away, the offset of 10 is scaled by 0.4
  // down to 4.
  if (length > _framingReach) offset *= _framingReach / length;
  return position + offset;
}

void CameraController::ZoomIn(bool isAutoZoomOut) {
  ZoomTo(_zInitialPosition + _zPositionDelta);
  _isAutoZoomOut = isAutoZoomOut;
}

void CameraController::ZoomOut() {
  ZoomTo(_zInitialPosition);
}

void CameraController::LateUpdate() {
  const float deltaTime = engine::Time::deltaTime();
  if (_target != nullptr) {
    const glm::vec3 position = node().position();
    // A 0.02 s frame covers a tenth of the gap; without the clamp a 0.5 s frame would give 2.5 and
    // overshoot the aim.
    node().SetPosition(position +
                       (AimOf(*_target) - position) * std::clamp(deltaTime * _speedPosition, 0.0f, 1.0f));
  }
  const glm::quat level = glm::quat(glm::radians(glm::vec3(0.0f, static_cast<float>(_sign) * _angleY, 0.0f)));
  node().SetRotation(Nlerp(node().rotation(), level, std::clamp(deltaTime * _speedRotation, 0.0f, 1.0f)));

  if (_isAutoZoomOut) {
    _timer += deltaTime;
    if (_timer >= _duration) {
      _timer = 0.0f;
      _isAutoZoomOut = false;
      _target = _prevTarget;
      ZoomOut();
    }
  }
}

void CameraController::Register() {
  engine::ComponentRegistry::Instance()
      .Register<CameraController>("CameraController")
      .Field("_camera", &CameraController::_camera)
      .Field("_framingPull", &CameraController::_framingPull)
      .Field("_framingReach", &CameraController::_framingReach);
}

}  // namespace Game
