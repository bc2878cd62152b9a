/*
 * Turns a frame's pointer events into handler calls on UI nodes. Down raycasts, finds the nearest
 * handler node of each kind and records them as a press; Move and Up then go to the recorded
 * nodes, whatever lies under the pointer by then. Presses are kept in _presses, with
 * _pressByPointer to find them by pointer and _slotsOnNode counting how many slots name each node,
 * so the three must change together through AddPress, ErasePress and Forget. Handlers can change
 * any of this, so Move, Up and Cancel work on a copy of the press.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

bool Receives(const Component& component) {
  return component.isActiveAndEnabled() && !component.isDestroyed();
}

// The first node from `from` upwards with a receiving handler of kind H.
template <class H>
Node* FindHandler(Node* from) {
  // The hit node itself is tried first, so a label inside a button passes the press up to the
  // button.
  for (Node* n = from; n; n = n->parent())
    for (const auto& component : n->components())
      if (dynamic_cast<H*>(component.get()) && Receives(*component)) return n;
  return nullptr;
}

// Calls every receiving handler of kind H on the node. The list is taken first: a handler may add
// components; one that gets disabled or destroyed by an earlier handler is skipped.
template <class H>
void Send(Node* node, const PointerEventData& data, void (H::*method)(const PointerEventData&)) {
  if (!node) return;
  std::vector<Component*> targets;
  for (const auto& component : node->components())
    if (dynamic_cast<H*>(component.get())) targets.push_back(component.get());
  // Receives is asked again just before each call, because an earlier handler may have changed the
  // answer.
  for (Component* target : targets)
    if (Receives(*target)) (dynamic_cast<H*>(target)->*method)(data);
}

Node* HitNode(const glm::vec2& position) {
  Graphic* hit = Raycaster::Raycast(position);
  return hit ? &hit->node() : nullptr;
}

}  // namespace

void EventSystem::Register(ComponentRegistry& registry) {
  registry.Register<EventSystem>("EventSystem");
}

EventSystem* EventSystem::current() {
  // Gives null instead of failing when there is no engine or no UI system.
  if (!Engine::HasCurrent()) return nullptr;
  const UiSystem* system = Engine::Current().FindService<UiSystem>();
  return system ? system->currentEventSystem() : nullptr;
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
  for (const PointerEvent& event : events) {
    // A handler may switch the event system off; the rest of the frame's events are then dropped.
    if (!isActiveAndEnabled()) return;
    switch (event.phase) {
      case PointerPhase::Down:
        Down(event);
        break;
      case PointerPhase::Move:
        Move(event);
        break;
      case PointerPhase::Up:
        Up(event);
        break;
    }
  }
}

void EventSystem::AddPress(const Press& press) {
  _presses.push_back(press);
  _pressByPointer[press.pointerId] = std::prev(_presses.end());
  CountSlots(press, 1);
}

EventSystem::Press* EventSystem::FindPress(int32_t pointerId) {
  const auto found = _pressByPointer.find(pointerId);
  return found == _pressByPointer.end() ? nullptr : &*found->second;
}

void EventSystem::ErasePress(int32_t pointerId) {
  const auto found = _pressByPointer.find(pointerId);
  if (found == _pressByPointer.end()) return;
  // Must come first, since it reads the press that the next line erases. The map entry goes last
  // because it holds the position in _presses.
  CountSlots(*found->second, -1);
  _presses.erase(found->second);
  _pressByPointer.erase(found);
}

void EventSystem::CountSlots(const Press& press, int step) {
  // A press on a button that takes down, up and click counts 3 on its node; a drag handler on a
  // parent counts 1 there. Slots emptied by Forget are skipped, as their count is already gone.
  for (const Node* slot : {press.down, press.drag, press.up, press.click}) {
    if (slot == nullptr) continue;
    const auto entry = _slotsOnNode.try_emplace(slot, 0).first;
    entry->second += step;
    if (entry->second <= 0) _slotsOnNode.erase(entry);
  }
}

bool EventSystem::IsPointerPressed(int32_t pointerId) const {
  return _pressByPointer.contains(pointerId);
}

void EventSystem::Down(const PointerEvent& event) {
  // A second down without an up (a lost release) ends the first press.
  if (FindPress(event.pointerId)) Cancel(event.pointerId);
  Node* hit = HitNode(event.position);
  if (!hit) return;
  // Each kind is searched for separately, so a button can take the click while a node above it
  // takes the drag.
  Press press{event.pointerId,
              event.position,
              event.position,
              FindHandler<IPointerDownHandler>(hit),
              FindHandler<IDragHandler>(hit),
              FindHandler<IPointerUpHandler>(hit),
              FindHandler<IPointerClickHandler>(hit)};
  // A press nobody handles is not recorded, so IsPointerPressed stays false for it.
  if (!press.down && !press.drag && !press.up && !press.click) return;
  // Recorded before the down handler runs, so the handler already sees the pointer as pressed and
  // can have the press cancelled.
  AddPress(press);
  Send(press.down, {event.pointerId, event.position, glm::vec2(0.0f), event.position},
       &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Move(const PointerEvent& event) {
  Press* press = FindPress(event.pointerId);
  if (!press) return;
  // Measured from the last move, not from the press: going from (100, 100) to (110, 100) to (110,
  // 130) gives (10, 0), then (0, 30).
  const glm::vec2 delta = event.position - press->lastPosition;
  if (delta == glm::vec2(0.0f)) return;
  press->lastPosition = event.position;
  const Press copy = *press;  // the handler may end presses
  Send(copy.drag, {copy.pointerId, event.position, delta, copy.pressPosition}, &IDragHandler::OnDrag);
}

void EventSystem::Up(const PointerEvent& event) {
  // The release point may differ from the last move: drag there first, so the handler sees it.
  Move(event);
  // Looked up only after the drag, whose handler may have ended the press; then no up or click
  // follows.
  Press* press = FindPress(event.pointerId);
  if (!press) return;
  const Press copy = *press;
  // Erased before the handlers run, so one that disables the event system does not cause a second
  // pointer up through Cancel.
  ErasePress(event.pointerId);
  const PointerEventData data{copy.pointerId, event.position, glm::vec2(0.0f), copy.pressPosition};
  Send(copy.up, data, &IPointerUpHandler::OnPointerUp);
  // The release must lead to the same click node, not the same graphic: pressing a button's label
  // and releasing on its icon still clicks. The raycast runs after the up handlers, so it sees
  // what they changed.
  if (copy.click && FindHandler<IPointerClickHandler>(HitNode(event.position)) == copy.click)
    Send(copy.click, data, &IPointerClickHandler::OnPointerClick);
}

// Ends a press with a pointer up at its last known position and no click, so handlers can drop
// their pressed state.
void EventSystem::Cancel(int32_t pointerId) {
  Press* press = FindPress(pointerId);
  if (!press) return;
  const Press copy = *press;
  ErasePress(pointerId);
  Send(copy.up, {copy.pointerId, copy.lastPosition, glm::vec2(0.0f), copy.pressPosition},
       &IPointerUpHandler::OnPointerUp);
}

void EventSystem::Forget(const Node& node) {
  // No count means no press names the node, which spares the search. Otherwise only its slots are
  // emptied, and the press goes on for its other nodes.
  if (_slotsOnNode.erase(&node) == 0) return;
  for (Press& press : _presses)
    for (Node** slot : {&press.down, &press.drag, &press.up, &press.click})
      if (*slot == &node) *slot = nullptr;
}

void EventSystem::OnEnable() {
  UiSystem::Instance().Register(this);
}

// Cancel erases the press before calling handlers, so the list shrinks each round; the front is
// read anew because a handler may end other presses.
void EventSystem::OnDisable() {
  while (!_presses.empty()) Cancel(_presses.front().pointerId);
  if (auto* system = Engine::Current().FindService<UiSystem>()) system->Unregister(this);
}

}  // namespace engine::ui
