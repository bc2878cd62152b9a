#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shell/KApi.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The persistent sound-effect player. The first one created registers the commands "PlaySFX" ("id": the
// clip name) and "AddSFX" ("clip": one clip, or "clips": a list) and plays every effect on the next source
// of a small pool used in turn; a sixth effect while five play cuts off the oldest. It is kept across scene
// loads. A later player (say, from another scene) only fills its own clip table, which the commands never
// read, and empties it again when destroyed.
class KSoundFX : public engine::Component {
 public:
  int32_t maxSFX = 5;  // sources in the pool, at least 1
  std::vector<const engine::AudioClip*> clips;

  static void Register();

  // Plays on the registered player; without one that is a programming error and throws.
  static void Play(const std::string& clipName);

  // Adds a clip under name (the clip's own name when empty); a name already there keeps its first clip.
  void AddClip(const engine::AudioClip* clip, const std::string& name = "");
  void PlayClip(const std::string& clipName);
  // Mutes or unmutes the whole pool: the shell's stored "IsMuteSFX", read when the player starts and
  // applied by the audio manager when it changes.
  void SetMute(bool mute);

  const std::vector<engine::AudioSource*>& audioPool() const { return _audioPool; }
  const std::unordered_map<std::string, const engine::AudioClip*>& clipMap() const { return _clipMap; }
  static KSoundFX* registered() { return _api; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static std::any OnPlaySFX(const KApi::Data& data);
  static std::any OnAddSFX(const KApi::Data& data);
  // Removes a command only while it is still this class's own handler.
  static void RemoveOwnCommand(const std::string& id, std::any (*handler)(const KApi::Data&));

  static inline KSoundFX* _api = nullptr;

  std::vector<engine::AudioSource*> _audioPool;
  std::unordered_map<std::string, const engine::AudioClip*> _clipMap;
  int32_t _playingIdx = -1;
};
