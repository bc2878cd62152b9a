#pragma once

#include <cstdint>
#include <vector>

namespace render {

// Hands out the engine's pointer ids to whatever presses: the left mouse button or a finger, lowest free
// id first. So the first touch is pointer 0 whether a mouse or a finger makes it, as the game's stick
// reads it (a phone has no mouse), a second finger gets 1, and so on; an id is free again once released.
class PointerIds {
 public:
  // Who holds a pointer: the mouse, or a finger by the platform's own id for it.
  struct Holder {
    bool mouse = false;
    int64_t finger = 0;
    bool operator==(const Holder&) const = default;
  };
  static Holder Mouse() { return {true, 0}; }
  static Holder Finger(int64_t id) { return {false, id}; }

  // The holder's id, taking the lowest free one if it holds none yet.
  int32_t Claim(const Holder& holder);
  // The holder's id, or -1 when it holds none.
  int32_t Find(const Holder& holder) const;
  void Release(const Holder& holder);

 private:
  struct Slot {
    bool used = false;
    Holder holder;
  };
  std::vector<Slot> _slots;  // slot i is pointer id i
};

}  // namespace render
