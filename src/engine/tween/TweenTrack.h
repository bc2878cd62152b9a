#pragma once

namespace engine {

// What a tween drives: it reads its start when the tween begins (after the delay), is set to the eased
// fraction each frame, and lands exactly on its end when the tween completes.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Begin() = 0;
  virtual void Apply(float eased) = 0;
  virtual void Finish() = 0;
};

}  // namespace engine
