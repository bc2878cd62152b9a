#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "game/shell/CacheAudio.h"
#include "game/shell/PlayOption3D.h"

namespace engine {
class AudioClip;
class AudioListener;
class AudioSource;
}  // namespace engine

// The app shell's general audio manager: one music source, a large pool of effect sources, stored mute
// settings, a clip cache and the listener. The game itself plays its effects through BMUtils/KSoundFX;
// this is the shell's own facility.
class AudioManager : public engine::Component {
 public:
  static constexpr int32_t kSfxSources = 64;
  static constexpr int32_t kAutoClearCondition = 64;
  static constexpr int32_t kAutoClearTarget = 32;
  // The key of sounds started without one.
  static constexpr const char* kOwnKey = "AudioManager";
  // Stored settings (int, 1 = muted, default 0).
  static constexpr const char* kMuteBGMKey = "IsMuteBGM";
  static constexpr const char* kMuteSFXKey = "IsMuteSFX";

  AudioManager(int32_t sfxSources, int32_t autoClearCondition, int32_t autoClearTarget);

  // The manager; the first use creates it on a kept node "AudioManager" and applies the stored mute
  // settings (stored settings must be open).
  static AudioManager& Instance();
  static bool HasInstance() { return _instance != nullptr; }

  // Stored settings "IsMuteBGM" and "IsMuteSFX" (1 = muted); setting one stores it and applies it. The
  // effects' mute reaches the game's sound-effect player (KSoundFX) too, which reads it when it starts.
  bool IsMuteBGM() const;
  void SetIsMuteBGM(bool mute);
  bool IsMuteSFX() const;
  void SetIsMuteSFX(bool mute);

  // Plays an effect on the next free effect source; when every source plays, warns and plays nothing
  // (nullptr). A delay above 0 plays it delayed.
  engine::AudioSource* PlaySFX(const std::string& path, float volume = 1.0f, float pitch = 1.0f,
                               bool loop = false, float delay = 0.0f, const PlayOption3D& option = {},
                               const std::string& key = "");
  engine::AudioSource* PlaySFX(const engine::AudioClip* clip, float volume = 1.0f, float pitch = 1.0f,
                               bool loop = false, float delay = 0.0f, const PlayOption3D& option = {},
                               const std::string& key = "");

  // Plays music on the music source, ending a running music list. The clip already playing there goes on
  // unless force is set.
  void PlayBGM(const std::string& path, float volume = 1.0f, bool loop = true, bool force = false,
               const std::string& key = "");
  void PlayBGM(const engine::AudioClip* clip, float volume = 1.0f, bool loop = true, bool force = false,
               const std::string& key = "");
  // Plays the clips one after another, each once, starting over when loop is set. A clip that cannot be
  // played counts as a miss; the list ends when the misses reach its length.
  void PlayBGMList(std::vector<std::string> paths, bool loop, float volume = 1.0f,
                   const std::string& key = "");
  void StopBGM();
  bool IsPlayingBGMList() const { return _list.active; }

  // Stops every sound (music, music list, effects), or the sounds started under one key.
  void StopAll();
  void Stop(const std::string& key);

  // The listener stays at a position, or follows a target every frame until the target is destroyed.
  void SetListenerPosition(const glm::vec3& position);
  void FollowListener(engine::Node* target);

  engine::AudioSource& bgmSource() { return *_bgm; }
  const std::vector<engine::AudioSource*>& sfxSources() const { return _sfx; }
  engine::AudioListener& listener();
  CacheAudio& cache() { return _cache; }

  void Update() override;
  void OnDestroy() override;

 private:
  struct Sound {
    std::string key;
    engine::AudioSource* source;
    const engine::AudioClip* clip;
  };
  struct MusicList {
    std::vector<std::string> paths;
    bool loop = false;
    float volume = 1.0f;
    std::string key;
    size_t next = 0;
    size_t misses = 0;
    bool active = false;
  };

  void Initialize();
  engine::AudioSource* GetSource();
  void StartMusic(const engine::AudioClip& clip, float volume, bool loop, const std::string& key);
  void Record(const std::string& key, engine::AudioSource& source, const engine::AudioClip& clip);
  void AdvanceList();
  bool IsClipPlaying(const engine::AudioClip& clip) const;

  static inline AudioManager* _instance = nullptr;

  int32_t _sfxSourceCount;
  CacheAudio _cache;
  engine::AudioSource* _bgm = nullptr;
  std::vector<engine::AudioSource*> _sfx;
  int32_t _lastSfx = -1;
  std::vector<Sound> _sounds;
  MusicList _list;
};
