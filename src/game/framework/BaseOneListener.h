#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

// An ordered list of listener slots that tolerates listeners being added and removed while it is being
// walked. Removing empties a slot; the empty slots are dropped after the walk that saw them.
template <class TListener>
class BaseOneListener {
 public:
  using Listener = TListener;

  // Appends a new listener. A listener already in the list moves to the end of the call order, unless it
  // is the only one.
  void Add(const TListener& listener) {
    auto slot = Find(listener);
    if (slot == _list.end()) {
      _list.emplace_back(listener);
      ++_count;
    } else if (_count > 1) {
      slot->reset();
      _list.emplace_back(listener);
    }
  }

  void Remove(const TListener& listener) {
    auto slot = Find(listener);
    if (slot == _list.end()) return;
    slot->reset();
    --_count;
  }

  void RemoveAll() {
    _list.clear();
    _count = 0;
  }

  bool Contains(const TListener& listener) const { return Find(listener) != _list.end(); }

  // Live listeners, not slots.
  int32_t Count() const { return _count; }

 protected:
  // Calls call(listener) for each live listener present when the walk began, in order. A listener added
  // during the walk lands past the bound and waits for the next walk.
  template <class Call>
  void Walk(Call&& call) {
    if (_count == 0) return;
    const size_t initialLength = _list.size();
    for (size_t i = 0; i < initialLength && i < _list.size(); ++i) {
      if (!_list[i]) continue;
      // A copy: the call may add listeners and reallocate the list under us.
      TListener listener = *_list[i];
      call(listener);
    }
    if (static_cast<size_t>(_count) != _list.size()) Compact();
  }

 private:
  using Slots = std::vector<std::optional<TListener>>;

  typename Slots::iterator Find(const TListener& listener) {
    for (auto it = _list.begin(); it != _list.end(); ++it) {
      if (*it && **it == listener) return it;
    }
    return _list.end();
  }
  typename Slots::const_iterator Find(const TListener& listener) const {
    for (auto it = _list.begin(); it != _list.end(); ++it) {
      if (*it && **it == listener) return it;
    }
    return _list.end();
  }

  void Compact() {
    for (size_t i = _list.size(); i-- > 0;) {
      if (!_list[i]) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  Slots _list;
  int32_t _count = 0;
};

}  // namespace Game
