#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/TemplateRef.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

// What the work-spot rings are made of: the ring template (a FloorRingView at its root), where the rings
// live, and their two colours, waiting for the player and being worked.
class WorkSpotRingModuleView : public BehaviourComponent {
 public:
  const engine::TemplateRef& Ring() const { return _ring; }
  engine::Node* Content() const { return _content; }
  const glm::vec4& WaitingColor() const { return _waitingColor; }
  const glm::vec4& WorkedColor() const { return _workedColor; }

  static void Register();

 private:
  engine::TemplateRef _ring;
  engine::Node* _content = nullptr;
  glm::vec4 _waitingColor{1.0f};
  glm::vec4 _workedColor{0.4f, 0.9f, 0.4f, 1.0f};
};

}  // namespace Game
