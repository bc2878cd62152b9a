#include "render/SfxSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace render {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();
constexpr float kPeak = 0.7f;

// Writes into a mono buffer; every voice adds to what is there.
class Mix {
 public:
  Mix(int sampleRate, float seconds)
      : rate(static_cast<float>(sampleRate)), samples(Length(seconds, rate), 0.0f) {}

  static size_t Length(float seconds, float sampleRate) {
    return static_cast<size_t>(seconds * sampleRate) + 1;
  }

  // A tone with a few harmonics, a short attack and an exponential decay; frequency glides from f0 to f1.
  void Tone(float start, float length, float f0, float f1, float gain, float decay,
            std::initializer_list<float> harmonics = {1.0f}) {
    const size_t first = Index(start);
    const size_t count = Index(length);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const float t = static_cast<float>(i) / rate;
      const float u = t / length;
      const float f = f0 * std::pow(f1 / f0, u);
      phase += static_cast<double>(f / rate);
      float v = 0.0f;
      int h = 1;
      for (const float weight : harmonics) {
        v += weight * std::sin(kTwoPi * static_cast<float>(phase * h - std::floor(phase * h)));
        ++h;
      }
      samples[first + i] += v * gain * Envelope(t, length, decay);
    }
  }

  // A bell: inharmonic partials that die away at different speeds.
  void Bell(float start, float length, float f, float gain) {
    Tone(start, length, f, f, gain, 5.0f);
    Tone(start, length * 0.7f, f * 2.76f, f * 2.76f, gain * 0.35f, 9.0f);
    Tone(start, length * 0.4f, f * 5.4f, f * 5.4f, gain * 0.15f, 16.0f);
  }

  // Noise through a low-pass whose cut-off sweeps from c0 to c1 (Hz), with a swelling envelope.
  void Noise(float start, float length, float c0, float c1, float gain) {
    const size_t first = Index(start);
    const size_t count = Index(length);
    float low = 0.0f;
    float lower = 0.0f;
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(count);
      const float cutoff = c0 + (c1 - c0) * u;
      const float k = 1.0f - std::exp(-kTwoPi * cutoff / rate);
      low += k * (Random() - low);
      lower += k * (low - lower);
      // Band-limited: what is left between the two low-passes.
      const float swell = std::sin(glm::pi<float>() * u);
      samples[first + i] += (low - lower) * gain * swell * swell * 3.0f;
    }
  }

  std::vector<float> Normalised() {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    if (peak > 0.0f)
      for (float& s : samples) s *= kPeak / peak;
    // A few milliseconds of fade at the end so nothing clicks.
    const size_t fade = std::min(samples.size(), Index(0.005f));
    for (size_t i = 0; i < fade; ++i)
      samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return std::move(samples);
  }

 private:
  size_t Index(float seconds) const { return static_cast<size_t>(std::max(0.0f, seconds) * rate); }
  static float Envelope(float t, float length, float decay) {
    const float attack = std::min(0.006f, length * 0.2f);
    const float rise = t < attack ? t / attack : 1.0f;
    const float release = std::clamp((length - t) / 0.01f, 0.0f, 1.0f);
    return rise * std::exp(-decay * t) * release;
  }
  float Random() {
    _state = _state * 1664525u + 1013904223u;
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  }

  float rate;
  std::vector<float> samples;
  uint32_t _state = 0x5f3759dfu;
};

float SecondsOf(std::string_view name) {
  for (size_t i = 0; i < SfxSynth::kNames.size(); ++i)
    if (SfxSynth::kNames[i] == name) return SfxSynth::kSeconds[i];
  return 0.0f;
}

float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

}  // namespace

size_t SfxSynth::SampleCount(std::string_view name, int sampleRate) {
  const float seconds = SecondsOf(name);
  return seconds > 0.0f ? Mix::Length(seconds, static_cast<float>(sampleRate)) : 0;
}

std::vector<float> SfxSynth::Make(std::string_view name, int sampleRate) {
  const float seconds = SecondsOf(name);
  if (seconds <= 0.0f) return {};
  Mix mix(sampleRate, seconds);
  if (name == "SFX_MoneyCollect") {
    // Two bright coin pings, the second a fourth higher.
    mix.Tone(0.0f, 0.16f, Note(14), Note(14), 0.8f, 18.0f, {1.0f, 0.0f, 0.3f});
    mix.Tone(0.07f, 0.3f, Note(19), Note(19), 0.9f, 11.0f, {1.0f, 0.0f, 0.25f});
    return mix.Normalised();
  }
  if (name == "SFX_MoneySpend") {
    // A whoosh falling away, closed by a soft low thunk.
    mix.Noise(0.0f, 0.34f, 4500.0f, 500.0f, 1.0f);
    mix.Tone(0.3f, 0.12f, 220.0f, 160.0f, 0.35f, 25.0f);
    return mix.Normalised();
  }
  if (name == "SFX_Unlock") {
    // A chime: a rising bell arpeggio.
    const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i)
      mix.Bell(0.07f * static_cast<float>(i), 0.95f - 0.07f * static_cast<float>(i), Note(notes[i] + 12),
               0.6f);
    return mix.Normalised();
  }
  if (name == "SFX_StarUp") {
    // A twinkle: quick glides up by fifths with a sparkle of noise.
    mix.Tone(0.0f, 0.14f, Note(10), Note(17), 0.6f, 6.0f, {1.0f, 0.2f});
    mix.Tone(0.1f, 0.18f, Note(17), Note(24), 0.6f, 6.0f, {1.0f, 0.2f});
    mix.Bell(0.22f, 0.38f, Note(27), 0.7f);
    mix.Noise(0.2f, 0.3f, 9000.0f, 6000.0f, 0.25f);
    return mix.Normalised();
  }
  if (name == "SFX_Upgrade") {
    // A rising power-up sweep with a bright landing.
    mix.Tone(0.0f, 0.35f, 330.0f, 990.0f, 0.5f, 1.5f, {1.0f, 0.45f, 0.25f, 0.12f});
    mix.Bell(0.3f, 0.25f, Note(22), 0.6f);
    return mix.Normalised();
  }
  if (name == "SFX_Checkin") {
    // The reception desk bell: one clear strike with a ringing tail.
    mix.Bell(0.0f, 0.7f, Note(27), 1.0f);
    mix.Tone(0.0f, 0.03f, 2600.0f, 1800.0f, 0.3f, 60.0f);
    return mix.Normalised();
  }
  if (name == "SFX_Clean") {
    // A quick double swish with a sparkle on top.
    mix.Noise(0.0f, 0.18f, 1500.0f, 6000.0f, 0.9f);
    mix.Noise(0.16f, 0.2f, 2000.0f, 7000.0f, 0.8f);
    mix.Tone(0.25f, 0.2f, Note(31), Note(36), 0.25f, 14.0f);
    return mix.Normalised();
  }
  if (name == "SFX_LevelUp") {
    // A fanfare: a brassy rising triad, then the full chord held.
    const std::initializer_list<float> brass = {1.0f, 0.6f, 0.4f, 0.25f, 0.12f};
    const int triad[] = {3, 7, 10};  // C5 E5 G5
    for (int i = 0; i < 3; ++i)
      mix.Tone(0.12f * static_cast<float>(i), 0.14f, Note(triad[i]), Note(triad[i]), 0.5f, 3.0f, brass);
    for (const int note : {3, 7, 10, 15})
      mix.Tone(0.38f, 0.9f, Note(note), Note(note) * 1.003f, 0.3f, 2.2f, brass);
    mix.Bell(0.38f, 0.8f, Note(27), 0.35f);
    return mix.Normalised();
  }
  return {};
}

}  // namespace render
