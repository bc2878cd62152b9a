#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace render {

// A mono buffer that made sounds are written into, voice by voice; every voice adds to what is there. A
// looped buffer wraps what runs past its end round to its start, so a loop has no seam. Its noise has a
// fixed seed of its own (never the game's generator): the same sound every start.
class SynthMix {
 public:
  SynthMix(int sampleRate, float seconds, bool looped = false);

  static size_t Length(float seconds, float sampleRate);
  // The frequency of a note of the equal-tempered scale, counted in semitones from A4 (440 Hz).
  static float Note(int semitonesFromA4);

  // A tone with a few harmonics, a short attack and an exponential decay; frequency glides from f0 to f1.
  void Tone(float start, float length, float f0, float f1, float gain, float decay,
            std::initializer_list<float> harmonics = {1.0f});
  // A bell: inharmonic partials that die away at different speeds.
  void Bell(float start, float length, float f, float gain);
  // Noise through a low-pass whose cut-off sweeps from c0 to c1 (Hz), with a swelling envelope.
  void Noise(float start, float length, float c0, float c1, float gain);
  // A soft held note that swells in and fades out over its whole length (a pad).
  void Swell(float start, float length, float f, float gain, std::initializer_list<float> harmonics = {1.0f});

  // The samples scaled to the peak. A sound that is not looped fades out over its last milliseconds, so
  // its end does not click.
  std::vector<float> Normalised(float peak);

 private:
  size_t Index(float seconds) const;
  // The first sample of a voice starting at start seconds: a looped buffer takes a start before 0 from
  // its end, a sound that is not looped starts such a voice at 0.
  size_t First(float start) const;
  // Where sample i of a voice starting at first lands; size() when it falls off a sound that is not looped.
  size_t At(size_t first, size_t i) const;
  static float Envelope(float t, float length, float decay);
  float Random();

  float _rate;
  bool _looped;
  std::vector<float> _samples;
  uint32_t _state = 0x5f3759dfu;
};

}  // namespace render
