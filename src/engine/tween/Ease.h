#pragma once

namespace engine {

// Easing curves of the tweens.
enum class Ease { Linear, InOutQuad, OutQuad, OutCubic, OutQuart, OutSine, OutCirc, OutBack };

// How far OutBack swings past the end by default: a peak of 10% over.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction for t in [0, 1]: 0 at 0 and 1 at 1. overshoot is used by OutBack only; 0 means no
// swing past the end.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
