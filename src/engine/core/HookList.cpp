/*
 * Keeps components in a vector sorted by wake-up number that may change while a pass walks it by
 * index. Insert and Remove use binary search, removals only empty a slot, and Compact closes the
 * gaps later.
 */
#include "engine/core/HookList.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
constexpr auto kByWakeOrder = [](const auto& entry, uint64_t order) { return entry.wakeOrder < order; };
}  // namespace

void HookList::Insert(Component& component, const Node& node, uint64_t wakeOrder) {
  // Wake-up order only grows, so a newcomer usually goes at the end.
  auto at = _entries.end();
  if (!_entries.empty() && _entries.back().wakeOrder > wakeOrder)
    at = std::lower_bound(_entries.begin(), _entries.end(), wakeOrder, kByWakeOrder);
  if (at != _entries.end() && at->wakeOrder == wakeOrder) {
    if (at->component) throw std::logic_error("HookList: a component is listed twice");
    at->component = &component;  // its old slot is still there
    at->node = &node;
    return;
  }
  const auto index = static_cast<size_t>(at - _entries.begin());
  _entries.insert(at, {&component, &node, wakeOrder});
  // Keeps the pass on the same entry: with _next at 3, an insert at index 1 moves entry 3 to 4, so
  // _next becomes 4.
  if (_inPass && index < _next) ++_next;
}

void HookList::Remove(const Component& component, uint64_t wakeOrder) {
  auto at = std::lower_bound(_entries.begin(), _entries.end(), wakeOrder, kByWakeOrder);
  if (at == _entries.end() || at->component != &component) return;
  at->component = nullptr;
  _holes = true;
}

void HookList::Begin() {
  _inPass = true;
  _next = 0;
}

// Valid only after Next has returned a component, when _next is at least 1.
void HookList::RemoveCurrent() {
  _entries[_next - 1].component = nullptr;
  _holes = true;
}

void HookList::Compact() {
  if (!_holes) return;
  std::erase_if(_entries, [](const Entry& e) { return e.component == nullptr; });
  _holes = false;
}

}  // namespace engine
