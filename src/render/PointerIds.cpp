/*
 * A slot's index is the pointer id, so a release empties the slot without erasing it and the other
 * holders keep their ids.
 */
#include "render/PointerIds.h"

#include <algorithm>

namespace render {

int32_t PointerIds::Claim(const Holder& holder) {
  if (const int32_t id = Find(holder); id >= 0) return id;
  // With ids 0 and 2 held this finds 1; the list grows only when no slot is free.
  auto free = std::find_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return !slot.used; });
  if (free == _slots.end()) free = _slots.insert(_slots.end(), Slot{});
  *free = {true, holder};
  return static_cast<int32_t>(free - _slots.begin());
}

int32_t PointerIds::Find(const Holder& holder) const {
  for (size_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].used && _slots[i].holder == holder) return static_cast<int32_t>(i);
  return -1;
}

void PointerIds::Release(const Holder& holder) {
  if (const int32_t id = Find(holder); id >= 0) _slots[static_cast<size_t>(id)] = {};
}

}  // namespace render
