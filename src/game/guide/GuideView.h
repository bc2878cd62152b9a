#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/TemplateRef.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

// What the first-steps guide draws: an arrow bouncing over the next thing to do and a trail of dots on
// the floor that flows from the player to it along the walkable path. Nothing here takes input or stands
// in anyone's way: the arrow and the dots are bare shapes.
class GuideView : public BehaviourComponent {
 public:
  // Shows the arrow over target.
  void PointAt(const glm::vec3& target);
  // Lays the trail along path, the corners from the player to the target (fewer than two: no trail).
  void LayPath(std::vector<glm::vec3> path);
  void Hide();
  bool IsShown() const { return _shown; }
  const std::vector<glm::vec3>& Path() const { return _path; }
  // The dots laid in the last frame.
  int DotsShown() const { return _dotsShown; }

  void Awake() override;
  void Update() override;

  static void Register();

 private:
  void TurnArrowToCamera() const;
  void LayDots();
  engine::Node* Dot(int index);

  engine::Node* _arrow = nullptr;
  engine::TemplateRef _dot;
  engine::Node* _dots = nullptr;
  // Height of the arrow's tip over the target.
  float _arrowHeight = 2.4f;
  float _dotSpacing = 0.6f;
  // How fast the dots flow toward the target, in units a second.
  float _dotSpeed = 1.2f;
  // The trail keeps clear of the player's feet and of the target itself.
  float _startGap = 0.7f;
  float _endGap = 1.0f;
  int _maxDots = 48;

  std::vector<glm::vec3> _path;
  std::vector<engine::Node*> _dotNodes;
  int _dotsShown = 0;
  bool _shown = false;
};

}  // namespace Game
