#pragma once

#include <glm/glm.hpp>

#include "game/framework/BehaviourComponent.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace Game {

// The camera rig: a level node that glides after its target and turns, in 45-degree sectors, to the yaw
// its sign asks for; the camera hangs under it, tilted. Zooming slides the camera along its local z. A
// place shows itself with SetTarget + ZoomIn(true): the rig returns to the previous target and zooms
// out by itself after a while. While it follows the framed node (the player) it aims a share of the way
// from it toward the middle of the bought gym, so the screen shows the gym rather than the grass around it.
class CameraController : public BehaviourComponent {
 public:
  static constexpr float _speedPosition = 5.0f;
  static constexpr float _speedRotation = 3.0f;
  static constexpr float _angleY = 45.0f;
  static constexpr float _zPositionDelta = 5.0f;
  static constexpr float _zoomDuration = 1.0f;
  static constexpr float _duration = 2.0f;

  void SetTarget(engine::Node* target);
  engine::Node* GetTarget() const { return _target; }
  void ZoomIn(bool isAutoZoomOut);
  void ZoomOut();
  void SetSign(int sign) { _sign = sign; }
  // Following `framed`, aim _framingPull of the way toward `centre` (at most _framingReach away from it).
  void SetFraming(const engine::Node* framed, const glm::vec3& centre);
  int Sign() const { return _sign; }
  engine::Camera* Camera() const { return _camera; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  static void Register();

 private:
  void ZoomTo(float z);
  glm::vec3 AimOf(const engine::Node& target) const;

  engine::Camera* _camera = nullptr;
  float _timer = 0.0f;
  float _zInitialPosition = 0.0f;
  bool _isAutoZoomOut = false;
  engine::Node* _prevTarget = nullptr;
  engine::Node* _target = nullptr;
  int _sign = 0;
  float _framingPull = 0.0f;
  float _framingReach = 0.0f;
  const engine::Node* _framed = nullptr;
  glm::vec3 _framingCentre{0.0f};
};

}  // namespace Game
