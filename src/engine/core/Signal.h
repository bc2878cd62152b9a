#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// An engine-side event: handlers are called in subscription order; the set is fixed when raised, and a
// handler removed during a call is not called afterwards in that pass.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = int64_t;

  Id Add(Handler handler) {
    _handlers.push_back({++_nextId, std::move(handler)});
    return _nextId;
  }
  void Remove(Id id) {
    for (auto& h : _handlers)
      if (h.id == id) h.id = 0;
    _dirty = true;
    if (_depth == 0) Compact();
  }
  void Invoke(Args... args) {
    ++_depth;
    const size_t count = _handlers.size();
    for (size_t i = 0; i < count; ++i) {
      if (_handlers[i].id == 0) continue;
      Handler handler = _handlers[i].handler;  // a copy: the handler may remove itself
      handler(args...);
    }
    if (--_depth == 0 && _dirty) Compact();
  }
  size_t size() const {
    return static_cast<size_t>(
        std::count_if(_handlers.begin(), _handlers.end(), [](auto& h) { return h.id != 0; }));
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  void Compact() {
    std::erase_if(_handlers, [](const Entry& e) { return e.id == 0; });
    _dirty = false;
  }
  std::vector<Entry> _handlers;
  Id _nextId = 0;
  int _depth = 0;
  bool _dirty = false;
};

}  // namespace engine
