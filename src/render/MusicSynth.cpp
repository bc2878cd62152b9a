#include "render/MusicSynth.h"

#include <array>

#include "render/SynthMix.h"

namespace render {

namespace {

constexpr float kBeat = MusicSynth::kSeconds / 32.0f;
constexpr float kChordLength = 8.0f * kBeat;  // two bars a chord

// The chords' tones in semitones from A4, lowest first: Cmaj7, Am7, Fmaj7, G7.
constexpr std::array<std::array<int, 4>, 4> kChords = {{
    {-9, -5, -2, 2},
    {-12, -9, -5, -2},
    {-16, -12, -9, -5},
    {-14, -10, -7, -4},
}};
constexpr std::array<int, 4> kRoots = {-21, -24, -28, -26};  // C3 A2 F2 G2
// Which chord tone each eighth note of a bar plucks.
constexpr std::array<int, 8> kArpeggio = {0, 1, 2, 3, 2, 1, 2, 3};

float Note(int semitonesFromA4) {
  return SynthMix::Note(semitonesFromA4);
}

}  // namespace

size_t MusicSynth::SampleCount(int sampleRate) {
  return SynthMix::Length(kSeconds, static_cast<float>(sampleRate));
}

std::vector<float> MusicSynth::Make(int sampleRate) {
  SynthMix mix(sampleRate, kSeconds, /*looped=*/true);
  for (size_t c = 0; c < kChords.size(); ++c) {
    const float start = kChordLength * static_cast<float>(c);
    // The pad swells in a little before its chord and fades under the next one.
    for (const int tone : kChords[c])
      mix.Swell(start - 0.6f, kChordLength + 1.2f, Note(tone), 0.12f, {1.0f, 0.3f, 0.1f});
    for (int beat = 0; beat < 8; beat += 2) {
      const float at = start + kBeat * static_cast<float>(beat);
      mix.Tone(at, 1.1f, Note(kRoots[c]), Note(kRoots[c]), 0.32f, 2.2f, {1.0f, 0.45f, 0.15f});
      // A soft thump under the bass on the strong beats.
      mix.Tone(at, 0.16f, 120.0f, 50.0f, 0.25f, 18.0f);
    }
    for (int eighth = 0; eighth < 16; ++eighth) {
      const float at = start + kBeat * 0.5f * static_cast<float>(eighth);
      const int tone = kChords[c][static_cast<size_t>(kArpeggio[static_cast<size_t>(eighth % 8)])] + 12;
      mix.Tone(at, 0.45f, Note(tone), Note(tone), 0.1f, 7.0f, {1.0f, 0.2f, 0.05f});
      // The shaker on the off-beats.
      if (eighth % 2 == 1) mix.Noise(at, 0.08f, 6000.0f, 9000.0f, 0.05f);
    }
  }
  return mix.Normalised(kPeak);
}

}  // namespace render
