#pragma once

#include <glm/glm.hpp>

#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "game/framework/BehaviourComponent.h"

namespace engine {
class Node;
}

namespace Game {

// The on-screen stick that steers the player. A drag of the first pointer (the mouse is pointer 0)
// shows the base where the drag starts and the knob under the pointer, held within _maxRadius of the
// base; Horizontal and Vertical are the knob's offset over that radius. W A S D and the arrows give a
// full deflection while no drag runs, diagonals normalised. On release the values keep their last
// reading; only IsTouched says whether the stick is held.
class Joystick : public BehaviourComponent,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IPointerUpHandler {
 public:
  static constexpr float _maxRadius = 85.0f;

  bool IsTouched = false;
  float Horizontal = 0.0f;
  float Vertical = 0.0f;

  void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
  void OnDrag(const engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(const engine::ui::PointerEventData& eventData) override;

  void Update() override;
  void OnDisable() override;

  engine::Node* Background() const { return _background; }
  engine::Node* Handle() const { return _handle; }

  static void Register();

 protected:
  void OnStart() override;

 private:
  void Show(bool shown);
  void Release();

  engine::Node* _background = nullptr;
  engine::Node* _handle = nullptr;
  glm::vec2 _touchPosition{0.0f};
  // The pointer event the last drag read (the first touch of a phone).
  engine::ui::PointerEventData _oneTouch;
  bool _isDragged = false;  // a pointer, not the keys, holds the stick
};

}  // namespace Game
