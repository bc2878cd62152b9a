#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace render {

// SDL_mixer plays a chunk at the rate it was made for, so a pitch is heard by making the chunk anew: at
// pitch p the sound runs p times as fast and as high, and lasts length / |p|, exactly as the engine's
// sources count it. A negative pitch plays the sound backwards.
class PitchResampler {
 public:
  // The frames a sound of `frames` frames has at the pitch: frames / |pitch|, rounded; 0 at pitch 0 (a
  // sound that never ends, which is heard as silence).
  static size_t FramesAt(size_t frames, float pitch);
  // Interleaved 16-bit samples of `channels` channels at the pitch, each channel interpolated linearly
  // between the neighbouring source frames.
  static std::vector<int16_t> Resample(std::span<const int16_t> samples, int channels, float pitch);
};

}  // namespace render
