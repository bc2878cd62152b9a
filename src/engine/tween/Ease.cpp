/*
 * Turns a tween's progress into its eased fraction by running tweeny's curves from 0 to 1, except
 * OutBack, which is computed here.
 */
#include "engine/tween/Ease.h"

#include <cstdint>  // tweeny's headers expect it before them

#include <tweeny/easing.h>

namespace engine {

float EaseValue(Ease ease, float t, float overshoot) {
  using tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return easing::linear.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
      return easing::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
      return easing::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
      return easing::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::OutQuart:
      return easing::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::OutSine:
      return easing::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::OutCirc:
      return easing::circularOut.run(t, 0.0f, 1.0f);
    case Ease::OutBack: {
      // Ours rather than tweeny's, whose overshoot is fixed.
      const float u = t - 1.0f;
      // At t = 0.5 with overshoot 1.70158, u is -0.5 and the result is 0.25 * 0.35079 + 1, about
      // 1.088, already past the end.
      return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
  }
  // Reached only when ease holds no named enumerator; progress then stays linear.
  return t;
}

}  // namespace engine
