#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/framework/BehaviourComponent.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

// A ring lying on the floor, drawn as short flat pieces around a circle: where the player must stand to
// work an item, and the player's own mark. The pieces are made when the ring wakes and laid out again
// when its radius changes.
class FloorRingView : public BehaviourComponent {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  const glm::vec4& Color() const { return _color; }
  void SetColor(const glm::vec4& color);

  void Awake() override;

  static void Register();

 private:
  void Layout();

  float _radius = 0.5f;
  // Width of the band, across the circle.
  float _width = 0.07f;
  int _pieces = 24;
  // The share of each piece's stretch of the circle that is drawn; 1 closes the ring.
  float _fill = 0.65f;
  glm::vec4 _color{1.0f};

  std::vector<engine::MeshRenderer*> _renderers;
};

}  // namespace Game
