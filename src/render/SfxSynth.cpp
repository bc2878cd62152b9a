#include "render/SfxSynth.h"

#include "render/SynthMix.h"

namespace render {

namespace {

constexpr float kPeak = 0.7f;

float SecondsOf(std::string_view name) {
  for (size_t i = 0; i < SfxSynth::kNames.size(); ++i)
    if (SfxSynth::kNames[i] == name) return SfxSynth::kSeconds[i];
  return 0.0f;
}

float Note(int semitonesFromA4) {
  return SynthMix::Note(semitonesFromA4);
}

}  // namespace

size_t SfxSynth::SampleCount(std::string_view name, int sampleRate) {
  const float seconds = SecondsOf(name);
  return seconds > 0.0f ? SynthMix::Length(seconds, static_cast<float>(sampleRate)) : 0;
}

std::vector<float> SfxSynth::Make(std::string_view name, int sampleRate) {
  const float seconds = SecondsOf(name);
  if (seconds <= 0.0f) return {};
  SynthMix mix(sampleRate, seconds);
  if (name == "SFX_MoneyCollect") {
    // Two bright coin pings, the second a fourth higher.
    mix.Tone(0.0f, 0.16f, Note(14), Note(14), 0.8f, 18.0f, {1.0f, 0.0f, 0.3f});
    mix.Tone(0.07f, 0.3f, Note(19), Note(19), 0.9f, 11.0f, {1.0f, 0.0f, 0.25f});
    return mix.Normalised(kPeak);
  }
  if (name == "SFX_MoneySpend") {
    // A whoosh falling away, closed by a soft low thunk.
    mix.Noise(0.0f, 0.34f, 4500.0f, 500.0f, 1.0f);
    mix.Tone(0.3f, 0.12f, 220.0f, 160.0f, 0.35f, 25.0f);
    return mix.Normalised(kPeak);
  }
  if (name == "SFX_Unlock") {
    // A chime: a rising bell arpeggio.
    const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i)
      mix.Bell(0.07f * static_cast<float>(i), 0.95f - 0.07f * static_cast<float>(i), Note(notes[i] + 12),
               0.6f);
    return mix.Normalised(kPeak);
  }
  if (name == "SFX_StarUp") {
    // A twinkle: quick glides up by fifths with a sparkle of noise.
    mix.Tone(0.0f, 0.14f, Note(10), Note(17), 0.6f, 6.0f, {1.0f, 0.2f});
    mix.Tone(0.1f, 0.18f, Note(17), Note(24), 0.6f, 6.0f, {1.0f, 0.2f});
    mix.Bell(0.22f, 0.38f, Note(27), 0.7f);
    mix.Noise(0.2f, 0.3f, 9000.0f, 6000.0f, 0.25f);
    return mix.Normalised(kPeak);
  }
  if (name == "SFX_Upgrade") {
    // A rising power-up sweep with a bright landing.
    mix.Tone(0.0f, 0.35f, 330.0f, 990.0f, 0.5f, 1.5f, {1.0f, 0.45f, 0.25f, 0.12f});
    mix.Bell(0.3f, 0.25f, Note(22), 0.6f);
    return mix.Normalised(kPeak);
  }
  if (name == "SFX_Checkin") {
    // The reception desk bell: one clear strike with a ringing tail.
    mix.Bell(0.0f, 0.7f, Note(27), 1.0f);
    mix.Tone(0.0f, 0.03f, 2600.0f, 1800.0f, 0.3f, 60.0f);
    return mix.Normalised(kPeak);
  }
  if (name == "SFX_Clean") {
    // A quick double swish with a sparkle on top.
    mix.Noise(0.0f, 0.18f, 1500.0f, 6000.0f, 0.9f);
    mix.Noise(0.16f, 0.2f, 2000.0f, 7000.0f, 0.8f);
    mix.Tone(0.25f, 0.2f, Note(31), Note(36), 0.25f, 14.0f);
    return mix.Normalised(kPeak);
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
    return mix.Normalised(kPeak);
  }
  return {};
}

}  // namespace render
