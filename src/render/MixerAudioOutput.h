#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "render/MixerChannels.h"
#include "render/PitchedChunkCache.h"

struct Mix_Chunk;

namespace render {

// Real sound through SDL2_mixer. Each AudioSource gets a mixer channel of its own (a new play cuts off the
// old one, as the engine's sources expect); one-shots get spare channels so they play over it. The
// game's effects and music are made by SynthSounds when the output opens; other clips are read from their
// content files the first time they play. SDL_mixer cannot change pitch, so a source's pitch is heard through
// a resampled copy of the chunk, made once per clip and pitch (PitchedChunkCache).
class MixerAudioOutput : public engine::AudioOutput {
 public:
  // Opens the audio device; nullptr (with the reason) when there is none.
  static std::unique_ptr<MixerAudioOutput> Open(std::string& whyNot);
  ~MixerAudioOutput() override;
  // Closes the output on a worker and returns at once. Closing waits until the device has played out
  // about two buffers, which at the end of a run no one hears; on a worker that wait overlaps the rest of
  // the exit. Only the mixer and its device are closed there: the caller ends SDL's audio subsystem
  // (SDL_Quit) on its own thread, after the returned future.
  static std::future<void> CloseOnWorker(std::unique_ptr<MixerAudioOutput> output);

  void Play(const engine::AudioSource& source, const engine::AudioClip& clip, double delay) override;
  void PlayOneShot(const engine::AudioSource& source, const engine::AudioClip& clip,
                   float volumeScale) override;
  void Stop(const engine::AudioSource& source, engine::AudioStopReason reason) override;
  void Update() override;
  void SourceDestroyed(const engine::AudioSource& source) override;

  // Seconds of a made or loaded sound; 0 when it has none.
  float LengthOf(const std::string& clipName) const;

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<int16_t> pcm;  // the chunk's samples when made in code (the chunk does not own them)
  };
  struct MadeEffect {
    std::string name;
    std::vector<int16_t> pcm;  // interleaved for the output's channels
  };
  struct Voice {
    int channel = -1;
    const engine::AudioClip* pending = nullptr;  // waiting for its delay
    double startAt = 0.0;
    float pitch = 1.0f;         // the source's pitch when it was asked to play, which the engine counts by
    std::vector<int> oneShots;  // channels playing this source's one-shots
  };

  MixerAudioOutput(int rate, int channels);
  static std::vector<MadeEffect> MakeEffects(int rate, int outputChannels);
  // Takes the made effects into the mixer once they are ready, or waits for them when `wait`.
  void TakeMadeEffects(bool wait);
  // The clip's sound at pitch 1, made, loaded or read from its file.
  Mix_Chunk* ChunkFor(const engine::AudioClip& clip);
  // The clip's sound at the pitch; nullptr when nothing is to be heard.
  Mix_Chunk* ChunkFor(const engine::AudioClip& clip, float pitch);
  Voice& VoiceOf(const engine::AudioSource& source);
  // Sets the channel's loudness and starts the chunk on it; a refused start is reported once.
  void StartOn(int channel, Mix_Chunk* chunk, int loops, float gain, const engine::AudioClip& clip);
  void Start(const engine::AudioSource& source, Voice& voice, const engine::AudioClip& clip);
  // The source's loudness 0..1 now: its volume, mute and distance from the listener.
  static float Gain(const engine::AudioSource& source);

  int _rate;
  bool _endsAudioSubsystem = true;
  int _outputChannels;
  std::future<std::vector<MadeEffect>> _making;  // valid until the made effects are taken
  std::map<std::string, Sound, std::less<>> _sounds;
  std::vector<std::string> _failedFiles;
  std::unordered_map<const engine::AudioSource*, Voice> _voices;
  MixerChannels _channels;
  PitchedChunkCache _pitched;
};

}  // namespace render
