#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Node;

// The components one frame pass visits (Start, Update, LateUpdate or FixedUpdate), kept in wake-up order.
// The list may hold components that no longer qualify (the pass checks each one and drops it); it must
// hold every one that does. Entries may come and go while a pass runs: a removal leaves an empty slot,
// and one inserted behind the pass's position is not visited in that pass, just as it would not be if
// the pass walked every awake component in wake-up order.
class HookList {
 public:
  // Puts the component, which sits on node, at its wake-up place. It must not be in the list already.
  void Insert(Component& component, const Node& node, uint64_t wakeOrder);
  // Empties the component's slot, if it has one.
  void Remove(const Component& component, uint64_t wakeOrder);

  // A pass: Begin, then Next until it gives null. Current is the component Next gave last, or null
  // once its slot was emptied.
  void Begin();
  Component* Next() {
    while (_next < _entries.size()) {
      Component* component = _entries[_next++].component;
      if (component) {
        FetchAhead();
        return component;
      }
    }
    return nullptr;
  }
  Component* Current() const { return _entries[_next - 1].component; }
  void RemoveCurrent();
  void End() { _inPass = false; }

  // Closes up empty slots; only outside a pass.
  void Compact();
  size_t size() const { return _entries.size(); }

 private:
  struct Entry {
    Component* component;
    const Node* node;  // the component's node, which it never leaves
    uint64_t wakeOrder;
  };
  // A pass reads each component's flags and its node's active flag before calling it, and those sit in
  // memory the previous component's hook has usually pushed out of the cache. Asking for them a few
  // entries early lets that wait overlap the hooks in between.
  static constexpr size_t kFetchAhead = 2;
  void FetchAhead() const {
    const size_t ahead = _next - 1 + kFetchAhead;
    if (ahead >= _entries.size() || _entries[ahead].component == nullptr) return;
    __builtin_prefetch(_entries[ahead].component);
    __builtin_prefetch(_entries[ahead].node);
  }
  std::vector<Entry> _entries;
  bool _inPass = false;
  size_t _next = 0;  // index of the entry the running pass visits next
  bool _holes = false;
};

}  // namespace engine
