/*
 * Steps through the source |pitch| frames at a time and blends the two frames around each
 * position.
 */
#include "render/PitchResampler.h"

#include <algorithm>
#include <cmath>

namespace render {

size_t PitchResampler::FramesAt(size_t frames, float pitch) {
  const double speed = std::abs(static_cast<double>(pitch));
  // As the engine counts it: no speed (0 or NaN) is a sound that never ends.
  if (frames == 0 || !(speed > 0.0)) return 0;
  // At least one frame, however high the pitch, because 0 stands for silence.
  return std::max<size_t>(1, static_cast<size_t>(std::llround(static_cast<double>(frames) / speed)));
}

std::vector<int16_t> PitchResampler::Resample(std::span<const int16_t> samples, int channels, float pitch) {
  const auto width = static_cast<size_t>(std::max(channels, 1));
  const size_t frames = samples.size() / width;
  const size_t made = FramesAt(frames, pitch);
  std::vector<int16_t> out;
  out.reserve(made * width);
  const double speed = std::abs(static_cast<double>(pitch));
  const double last = static_cast<double>(frames - (frames > 0 ? 1 : 0));
  for (size_t j = 0; j < made; ++j) {
    // The last steps can pass the source's end: 4 frames at pitch 0.5 make 8, and the eighth, at
    // 3.5, is held at frame 3.
    const double forward = std::min(static_cast<double>(j) * speed, last);
    const double at = pitch < 0.0f ? last - forward : forward;
    const auto below = static_cast<size_t>(at);
    // The last frame has no neighbour and is blended with itself. The loop runs only when there
    // are frames, so frames - 1 does not wrap.
    const size_t above = std::min(below + 1, frames - 1);
    const double share = at - static_cast<double>(below);
    for (size_t c = 0; c < width; ++c) {
      const double a = samples[below * width + c];
      const double b = samples[above * width + c];
      out.push_back(static_cast<int16_t>(std::lround(a + (b - a) * share)));
    }
  }
  return out;
}

}  // namespace render
