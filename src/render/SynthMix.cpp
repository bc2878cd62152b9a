/*
 * Builds sounds by adding voices into one float buffer. Each voice finds its first sample with
 * First, walks on with At and adds its own waveform, so voices may be written in any order.
 * Normalised comes last: it scales the sum and moves the buffer out, which leaves the mix spent.
 */
#include "render/SynthMix.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace render {

namespace {
constexpr float kTwoPi = glm::two_pi<float>();

// A sum of harmonics of one phase (in cycles).
float Harmonics(double phase, std::initializer_list<float> harmonics) {
  // The fraction of a cycle is taken in double before narrowing, so the sine stays precise late in
  // a long note. At phase 2.75 the second harmonic is at 5.5 cycles and uses 0.5.
  float v = 0.0f;
  int h = 1;
  for (const float weight : harmonics) {
    v += weight * std::sin(kTwoPi * static_cast<float>(phase * h - std::floor(phase * h)));
    ++h;
  }
  return v;
}
}  // namespace

// _rate is declared before _samples, so it is already set when Length reads it.
SynthMix::SynthMix(int sampleRate, float seconds, bool looped)
    : _rate(static_cast<float>(sampleRate)), _looped(looped), _samples(Length(seconds, _rate), 0.0f) {}

size_t SynthMix::Length(float seconds, float sampleRate) {
  // The extra sample keeps even a zero-length buffer non-empty, so the modulo in First and At has
  // a divisor.
  return static_cast<size_t>(seconds * sampleRate) + 1;
}

float SynthMix::Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

size_t SynthMix::Index(float seconds) const {
  return static_cast<size_t>(std::max(0.0f, seconds) * _rate);
}

size_t SynthMix::First(float start) const {
  if (!_looped) return Index(start);
  const auto size = static_cast<int64_t>(_samples.size());
  // % keeps the sign of a negative index, hence the second wrap: -10 in a buffer of 100 gives -10,
  // then 90.
  const auto index = static_cast<int64_t>(std::floor(start * _rate));
  return static_cast<size_t>((index % size + size) % size);
}

size_t SynthMix::At(size_t first, size_t i) const {
  if (_looped) return (first + i) % _samples.size();
  return std::min(first + i, _samples.size());
}

void SynthMix::Tone(float start, float length, float f0, float f1, float gain, float decay,
                    std::initializer_list<float> harmonics) {
  const size_t first = First(start);
  const size_t count = Index(length);
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = At(first, i);
    if (at == _samples.size()) break;
    const float t = static_cast<float>(i) / _rate;
    // The glide is even in pitch, not in hertz: halfway from 220 to 880 it is at 440. f0 is a
    // divisor and must not be 0.
    const float f = f0 * std::pow(f1 / f0, t / length);
    // Phase is summed step by step because the frequency changes; computing it from f and t alone
    // would bend the glide.
    phase += static_cast<double>(f / _rate);
    _samples[at] += Harmonics(phase, harmonics) * gain * Envelope(t, length, decay);
  }
}

void SynthMix::Bell(float start, float length, float f, float gain) {
  Tone(start, length, f, f, gain, 5.0f);
  Tone(start, length * 0.7f, f * 2.76f, f * 2.76f, gain * 0.35f, 9.0f);
  Tone(start, length * 0.4f, f * 5.4f, f * 5.4f, gain * 0.15f, 16.0f);
}

void SynthMix::Noise(float start, float length, float c0, float c1, float gain) {
  const size_t first = First(start);
  const size_t count = Index(length);
  float low = 0.0f;
  float lower = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = At(first, i);
    if (at == _samples.size()) break;
    const float u = static_cast<float>(i) / static_cast<float>(count);
    const float cutoff = c0 + (c1 - c0) * u;
    // One-pole smoothing factor for this cut-off: at 44100 Hz, a cut-off of 1000 Hz gives about
    // 0.13.
    const float k = 1.0f - std::exp(-kTwoPi * cutoff / _rate);
    low += k * (Random() - low);
    lower += k * (low - lower);
    // Band-limited: what is left between the two low-passes.
    const float swell = std::sin(glm::pi<float>() * u);
    _samples[at] += (low - lower) * gain * swell * swell * 3.0f;
  }
}

void SynthMix::Swell(float start, float length, float f, float gain, std::initializer_list<float> harmonics) {
  const size_t first = First(start);
  const size_t count = Index(length);
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = At(first, i);
    if (at == _samples.size()) break;
    phase += static_cast<double>(f / _rate);
    const float swell = std::sin(glm::pi<float>() * static_cast<float>(i) / static_cast<float>(count));
    _samples[at] += Harmonics(phase, harmonics) * gain * swell * swell;
  }
}

std::vector<float> SynthMix::Normalised(float peak) {
  float loudest = 0.0f;
  for (const float s : _samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0.0f)
    for (float& s : _samples) s *= peak / loudest;
  if (!_looped) {
    // Counted from the end, so the very last sample is multiplied by 0. A loop skips this, as a
    // fade would leave a dip at its seam.
    const size_t fade = std::min(_samples.size(), Index(0.005f));
    for (size_t i = 0; i < fade; ++i)
      _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return std::move(_samples);
}

float SynthMix::Envelope(float t, float length, float decay) {
  // The attack takes 6 ms, or a fifth of a voice shorter than 30 ms; the release is the last 10
  // ms.
  const float attack = std::min(0.006f, length * 0.2f);
  const float rise = t < attack ? t / attack : 1.0f;
  const float release = std::clamp((length - t) / 0.01f, 0.0f, 1.0f);
  return rise * std::exp(-decay * t) * release;
}

float SynthMix::Random() {
  _state = _state * 1664525u + 1013904223u;
  // The upper 24 bits fit a float exactly and map to -1 up to just below 1.
  return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

}  // namespace render
