/*
 * Plays the engine's audio sources through SDL_mixer. Open starts the device and a worker that
 * synthesises the built-in effects; TakeMadeEffects later moves these into _sounds, where ChunkFor
 * finds them or adds clips loaded from files. Each source has a Voice: one channel for Play and
 * further ones for overlapping one-shots, taken from _channels and given back in SourceDestroyed.
 * Update must run regularly, as it starts delayed sounds and refreshes volumes. Chunks have to
 * outlive their playing, which sets the order of the shutdown.
 */
#include "render/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "render/SynthSounds.h"

namespace render {

namespace {
constexpr int kRequestedRate = 44100;
// Sample frames mixed at a time: at 44100 Hz, 512 frames last about 11.6 ms. A larger value delays
// sounds more, a smaller one leaves less time to mix.
constexpr int kChunkSize = 512;
constexpr int kMixedChannels = 1;
constexpr int kInitialChannels = 16;

// Whether a channel plays the chunk now.
bool Heard(const Mix_Chunk* chunk) {
  // Asking for -1 channels changes nothing and returns the current count. Mix_GetChunk can still
  // name the chunk of a finished channel, so Mix_Playing is asked as well.
  const int channels = Mix_AllocateChannels(-1);
  for (int c = 0; c < channels; ++c)
    if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
  return false;
}

PitchedChunkCache::Mixer PitchedMixer() {
  return {[](std::vector<int16_t>& samples) {
            // The chunk points at these samples instead of copying them, so their buffer must stay
            // in place as long as the chunk is used.
            return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                     static_cast<Uint32>(samples.size() * sizeof(int16_t)));
          },
          &Mix_FreeChunk, &Heard};
}
}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(std::string& whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  // Every sound of the game is mono and none is panned: the mixer mixes one channel, which SDL spreads over
  // the device's speakers, so each sound is kept once and not once a speaker (the music alone is 20 s).
  if (Mix_OpenAudioDevice(kRequestedRate, AUDIO_S16SYS, kMixedChannels, kChunkSize, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    whyNot = Mix_GetError();
    // Undoes the init above, as there is no output whose destructor would.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may run at another rate than requested, so the effects are made at the rate it
  // reports.
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  auto output = std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(rate, channels));
  // MakeEffects gets its arguments by value and uses no member, so the worker shares no state with
  // the output.
  output->_making =
      std::async(std::launch::async, &MixerAudioOutput::MakeEffects, rate, output->_outputChannels);
  return output;
}

MixerAudioOutput::MixerAudioOutput(int rate, int channels)
    : _rate(rate),
      _outputChannels(std::max(channels, 1)),
      _channels(&Mix_AllocateChannels, kInitialChannels),
      _pitched(PitchedMixer(), rate, _outputChannels) {}

MixerAudioOutput::~MixerAudioOutput() {
  // The worker must be done first. Then playback stops, so that no channel reads a chunk while the
  // pitched copies, the sounds and finally the device are let go.
  if (_making.valid()) _making.wait();
  Mix_HaltChannel(-1);
  _pitched.Clear();
  for (auto& [name, sound] : _sounds) Mix_FreeChunk(sound.chunk);
  _sounds.clear();
  Mix_CloseAudio();
  if (_endsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::future<void> MixerAudioOutput::CloseOnWorker(std::unique_ptr<MixerAudioOutput> output) {
  // The destructor then closes the device but leaves SDL's audio subsystem running; ending it is
  // up to the caller.
  output->_endsAudioSubsystem = false;
  // Keep the returned future: one from std::async waits in its destructor, so dropping it would
  // block until the close is done.
  return std::async(std::launch::async, [closing = std::move(output)]() mutable { closing.reset(); });
}

std::vector<MixerAudioOutput::MadeEffect> MixerAudioOutput::MakeEffects(int rate, int outputChannels) {
  std::vector<MadeEffect> made;
  for (const std::string_view name : SynthSounds::Names()) {
    const std::vector<float> mono = SynthSounds::Make(name, rate);
    MadeEffect effect{std::string(name), {}};
    effect.pcm.reserve(mono.size() * static_cast<size_t>(outputChannels));
    // Repeats each mono sample once per output channel, interleaved. Clamping first keeps the
    // 16-bit value from overflowing: 1.5 becomes 32767, -0.5 becomes -16384.
    for (const float s : mono)
      for (int c = 0; c < outputChannels; ++c)
        effect.pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    made.push_back(std::move(effect));
  }
  return made;
}

void MixerAudioOutput::TakeMadeEffects(bool wait) {
  // Taking the result below makes the future invalid, so later calls return here.
  if (!_making.valid()) return;
  // Without `wait` this is only a poll, which keeps Update from stalling on unfinished effects.
  if (!wait && _making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  for (MadeEffect& effect : _making.get()) {
    Sound sound;
    // Moving a vector keeps its buffer, so the chunk's pointer stays good when the sound moves on
    // into the map.
    sound.pcm = std::move(effect.pcm);
    sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.pcm.data()),
                                    static_cast<Uint32>(sound.pcm.size() * sizeof(int16_t)));
    if (sound.chunk) _sounds.emplace(std::move(effect.name), std::move(sound));
  }
}

float MixerAudioOutput::LengthOf(const std::string& clipName) const {
  // A made effect's length is known before it is made.
  if (const size_t frames = SynthSounds::SampleCount(clipName, _rate); frames > 0)
    return static_cast<float>(static_cast<double>(frames) / _rate);
  // A file's length is known only after ChunkFor has loaded it; until then the answer is 0.
  auto it = _sounds.find(clipName);
  if (it == _sounds.end() || !it->second.chunk) return 0.0f;
  // alen counts bytes, two per sample and channel: in mono at 44100 Hz, 88200 bytes are 44100
  // frames, or 1 s.
  const double frames = static_cast<double>(it->second.chunk->alen) / (2.0 * _outputChannels);
  return static_cast<float>(frames / _rate);
}

Mix_Chunk* MixerAudioOutput::ChunkFor(const engine::AudioClip& clip) {
  // Without the wait, an effect still being made would be missed and its clip treated as a file.
  TakeMadeEffects(/*wait=*/true);
  if (auto it = _sounds.find(clip.name); it != _sounds.end()) return it->second.chunk;
  if (clip.file.empty() ||
      std::find(_failedFiles.begin(), _failedFiles.end(), clip.file) != _failedFiles.end())
    return nullptr;
  const std::string path = (engine::Resources::ContentRoot() / clip.file).string();
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    // Once per file: a missing sound is worth one line, not one per play.
    engine::EngineLog::Warning("audio: cannot load " + path + ": " + Mix_GetError());
    _failedFiles.push_back(clip.file);
    return nullptr;
  }
  Sound sound;
  sound.chunk = chunk;
  _sounds.emplace(clip.name, std::move(sound));
  return chunk;
}

Mix_Chunk* MixerAudioOutput::ChunkFor(const engine::AudioClip& clip, float pitch) {
  return _pitched.ChunkFor(clip.name, pitch, ChunkFor(clip));
}

MixerAudioOutput::Voice& MixerAudioOutput::VoiceOf(const engine::AudioSource& source) {
  Voice& voice = _voices[&source];
  // When no channel is free the voice keeps a negative one, and the next call tries again.
  if (voice.channel < 0) voice.channel = _channels.Take();
  return voice;
}

void MixerAudioOutput::StartOn(int channel, Mix_Chunk* chunk, int loops, float gain,
                               const engine::AudioClip& clip) {
  // Set before playing, so the sound doesn't begin at the channel's previous volume. A gain of 0.5
  // gives 64 of 128.
  Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, loops) < 0) _channels.PlayFailed(clip.name, Mix_GetError());
}

float MixerAudioOutput::Gain(const engine::AudioSource& source) {
  if (source.mute) return 0.0f;
  float gain = std::clamp(source.volume, 0.0f, 1.0f);
  const engine::AudioListener* listener = engine::AudioSystem::Instance().listener();
  if (source.spatialBlend > 0.0f && listener) {
    const float distance = glm::distance(source.node().position(), listener->node().position());
    // These bounds keep the divisions below away from zero and maxD from falling under minD, which
    // std::clamp requires.
    const float minD = std::max(source.minDistance, 1e-3f);
    const float maxD = std::max(source.maxDistance, minD);
    float attenuation = 1.0f;
    // Linear falloff reaches silence at maxD. The other stops falling there: with minD 1 and maxD
    // 10 it stays at 0.1 however far away the source is.
    if (source.rolloffMode == engine::AudioRolloffMode::Linear)
      attenuation = std::clamp(1.0f - (distance - minD) / std::max(maxD - minD, 1e-3f), 0.0f, 1.0f);
    else
      attenuation = minD / std::clamp(distance, minD, maxD);
    // Blends between no falloff at 0 and full falloff at 1: an attenuation of 0.5 at a blend of
    // 0.5 scales the volume by 0.75.
    gain *= 1.0f + (attenuation - 1.0f) * std::clamp(source.spatialBlend, 0.0f, 1.0f);
  }
  return gain;
}

void MixerAudioOutput::Start(const engine::AudioSource& source, Voice& voice, const engine::AudioClip& clip) {
  // Cleared before anything can fail, so Update doesn't retry a delayed sound on every call.
  voice.pending = nullptr;
  Mix_Chunk* chunk = ChunkFor(clip, voice.pitch);
  if (!chunk || voice.channel < 0) return;
  // -1 loops until halted, 0 plays once.
  StartOn(voice.channel, chunk, source.loop ? -1 : 0, Gain(source), clip);
}

void MixerAudioOutput::Play(const engine::AudioSource& source, const engine::AudioClip& clip, double delay) {
  Voice& voice = VoiceOf(source);
  if (voice.channel < 0) return;  // the mixer is full: this sound is skipped
  Mix_HaltChannel(voice.channel);
  // A delayed sound keeps the pitch of this moment, while its volume is read when it starts.
  voice.pitch = source.pitch;
  if (delay > 0.0) {
    // Only the address is kept, so the clip must live until Update starts it.
    voice.pending = &clip;
    voice.startAt = engine::AudioSystem::Now() + delay;
    return;
  }
  Start(source, voice, clip);
}

void MixerAudioOutput::PlayOneShot(const engine::AudioSource& source, const engine::AudioClip& clip,
                                   float volumeScale) {
  Mix_Chunk* chunk = ChunkFor(clip, source.pitch);
  if (!chunk) return;
  Voice& voice = VoiceOf(source);
  // Reuse this source's finished one-shot channels before taking new ones.
  int channel = -1;
  for (int c : voice.oneShots)
    if (!Mix_Playing(c)) {
      channel = c;
      break;
    }
  if (channel < 0) {
    channel = _channels.Take();
    if (channel < 0) return;
    voice.oneShots.push_back(channel);
  }
  // Update leaves one-shot channels alone, so this gain holds until the sound ends.
  StartOn(channel, chunk, 0, Gain(source) * std::clamp(volumeScale, 0.0f, 1.0f), clip);
}

void MixerAudioOutput::Stop(const engine::AudioSource& source, engine::AudioStopReason reason) {
  auto it = _voices.find(&source);
  if (it == _voices.end()) return;
  Voice& voice = it->second;
  voice.pending = nullptr;
  // Halting channel -1 would halt every channel.
  if (voice.channel >= 0) Mix_HaltChannel(voice.channel);
  // For other reasons the one-shots play out.
  if (reason == engine::AudioStopReason::Stopped)
    for (int c : voice.oneShots) Mix_HaltChannel(c);
}

void MixerAudioOutput::Update() {
  TakeMadeEffects(/*wait=*/false);
  const double now = engine::AudioSystem::Now();
  for (auto& [source, voice] : _voices) {
    // Starts at the first Update at or after startAt, so the delay is as exact as the calls are
    // frequent.
    if (voice.pending && now >= voice.startAt) Start(*source, voice, *voice.pending);
    // Volume and distance may change while a sound plays.
    if (voice.channel >= 0 && Mix_Playing(voice.channel))
      Mix_Volume(voice.channel, static_cast<int>(std::lround(Gain(*source) * MIX_MAX_VOLUME)));
  }
}

void MixerAudioOutput::SourceDestroyed(const engine::AudioSource& source) {
  // Voices are keyed by the source's address, which Update dereferences, so the entry must go
  // before the source does.
  auto it = _voices.find(&source);
  if (it == _voices.end()) return;
  if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
  _channels.Give(it->second.channel);
  for (int c : it->second.oneShots) {
    // Halted before it is given back, so the next taker doesn't inherit a playing channel.
    Mix_HaltChannel(c);
    _channels.Give(c);
  }
  _voices.erase(it);
}

}  // namespace render
