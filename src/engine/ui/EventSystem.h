#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

// Routes the pointer to UI elements. A down goes to the top-most raycast target under the pointer: each
// kind of handler (down, drag, up, click) is looked up from that element up through its parents, and
// the first node with an active, enabled one gets that kind of event for this press. Drags and the up
// go to the nodes found at the down, wherever the pointer is by then; a click follows the up when the
// pointer is over the same click handler again. Pointers are tracked by id, so two fingers never mix.
//
// Only the current event system (the first enabled one) routes. Disabled, it routes nothing: the
// frame's pointer events are dropped, and presses under way end with an up to their handlers (no
// click), so nothing stays held.
class EventSystem : public Component {
 public:
  static EventSystem* current();
  static void Register(engine::ComponentRegistry& registry);

  // Routes one frame's pointer events; the UI service calls it in FramePhase::Pointer.
  void Process(const std::vector<PointerEvent>& events);
  // Whether the pointer is held down over UI that took the press.
  bool IsPointerPressed(int32_t pointerId) const;
  // Lets go of every reference to the node, which is being destroyed.
  void Forget(const Node& node);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Press {
    int32_t pointerId = 0;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    Node* down = nullptr;
    Node* drag = nullptr;
    Node* up = nullptr;
    Node* click = nullptr;
  };

  void Down(const PointerEvent& event);
  void Move(const PointerEvent& event);
  void Up(const PointerEvent& event);
  // Ends a press without a click.
  void Cancel(int32_t pointerId);
  void AddPress(const Press& press);
  Press* FindPress(int32_t pointerId);
  void ErasePress(int32_t pointerId);
  // Counts press slots holding each node in or out (by +1 or -1).
  void CountSlots(const Press& press, int step);

  // Presses under way, in the order they began (switched off, the system ends them in that order), and
  // found by pointer id: a replay may hold a great many pointers down at once.
  std::list<Press> _presses;
  std::unordered_map<int32_t, std::list<Press>::iterator> _pressByPointer;
  // How many press slots point at each node, so destroying a node no press holds costs nothing.
  std::unordered_map<const Node*, int> _slotsOnNode;
};

}  // namespace engine::ui
