#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenTrack.h"

namespace engine {

// A value reached through a getter and a setter: node transforms, and anything else (UI rects, colours,
// fill amounts). Rotations go along the shortest arc; other values in a straight line.
template <class T>
class PropertyTrack final : public TweenTrack {
 public:
  PropertyTrack(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _start(end), _end(end) {}

  void Begin() override { _start = _getter(); }
  void Apply(float eased) override {
    if constexpr (std::is_same_v<T, glm::quat>)
      _setter(glm::slerp(_start, _end, eased));
    else
      _setter(_start + (_end - _start) * eased);
  }
  void Finish() override { _setter(_end); }

 private:
  std::function<T()> _getter;
  std::function<void(const T&)> _setter;
  T _start;
  T _end;
};

}  // namespace engine
