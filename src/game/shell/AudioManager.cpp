/*
 * Sends clips to one music source and a round-robin pool of effect sources, which Initialize
 * builds as child nodes. A path is first turned into a clip by the cache; the clip then goes to a
 * source, its start is counted for the cache, and the source is recorded under a key so that Stop
 * can find it later. Update moves a music list along by watching for the music source to fall
 * silent, so code that silences that source must end the list first.
 */
#include "game/shell/AudioManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/Log.h"
#include "game/shell/KSoundFX.h"

// The cache gets a callback bound to this object, so it asks the sources themselves when it clears
// instead of relying on a stored state.
AudioManager::AudioManager(int32_t sfxSources, int32_t autoClearCondition, int32_t autoClearTarget)
    : _sfxSourceCount(sfxSources),
      _cache(autoClearCondition, autoClearTarget,
             [this](const engine::AudioClip& clip) { return IsClipPlaying(clip); }) {
  if (sfxSources < 1) throw std::invalid_argument("AudioManager: needs at least one effect source");
}

AudioManager& AudioManager::Instance() {
  if (_instance) return *_instance;
  engine::Node* root = engine::SceneManager::Instance().persistentScene().CreateRoot("AudioManager");
  auto* manager = root->AddComponent<AudioManager>(kSfxSources, kAutoClearCondition, kAutoClearTarget);
  // Set before Initialize, so a call of Instance made during the set-up finds this manager instead
  // of creating a second one.
  _instance = manager;
  manager->Initialize();
  return *manager;
}

void AudioManager::Initialize() {
  node().CreateChild("Listener")->AddComponent<engine::AudioListener>();
  _bgm = node().CreateChild("BGM")->AddComponent<engine::AudioSource>();
  _bgm->playOnAwake = false;
  _bgm->spatialBlend = 0.0f;
  _bgm->priority = 200;
  engine::Node* pool = node().CreateChild("SFXPool");
  for (int32_t i = 0; i < _sfxSourceCount; ++i) {
    auto* source = pool->CreateChild(fmt::format("SFX_{:02}", i))->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    _sfx.push_back(source);
  }
  // Reading a setting and setting it again carries the stored value to the sources, so this must
  // follow their creation. It also writes the default 0 into a fresh store.
  SetIsMuteBGM(IsMuteBGM());
  SetIsMuteSFX(IsMuteSFX());
}

void AudioManager::OnDestroy() {
  // A manager that is not the current instance must not clear the pointer to the one that is.
  if (_instance == this) _instance = nullptr;
}

bool AudioManager::IsMuteBGM() const {
  return engine::PlayerPrefs::GetInt(kMuteBGMKey, 0) == 1;
}

void AudioManager::SetIsMuteBGM(bool mute) {
  engine::PlayerPrefs::SetInt(kMuteBGMKey, mute ? 1 : 0);
  _bgm->mute = mute;
}

bool AudioManager::IsMuteSFX() const {
  return engine::PlayerPrefs::GetInt(kMuteSFXKey, 0) == 1;
}

void AudioManager::SetIsMuteSFX(bool mute) {
  engine::PlayerPrefs::SetInt(kMuteSFXKey, mute ? 1 : 0);
  for (engine::AudioSource* source : _sfx) source->mute = mute;
  if (KSoundFX* player = KSoundFX::registered()) player->SetMute(mute);
}

// Clips are compared by address. The cache asks this before dropping a clip; the null check covers
// the time before Initialize has made the music source.
bool AudioManager::IsClipPlaying(const engine::AudioClip& clip) const {
  if (_bgm && _bgm->playingClip() == &clip) return true;
  return std::any_of(_sfx.begin(), _sfx.end(),
                     [&](engine::AudioSource* s) { return s->playingClip() == &clip; });
}

// The search begins one past the source handed out last and tries each source once, ending at that
// last one. With 64 sources and _lastSfx 63, step 1 gives 64 % 64 = 0; the initial -1 also leads
// to index 0. When every source is busy, _lastSfx stays as it was.
engine::AudioSource* AudioManager::GetSource() {
  const auto count = static_cast<int32_t>(_sfx.size());
  for (int32_t step = 1; step <= count; ++step) {
    const int32_t index = (_lastSfx + step) % count;
    if (_sfx[static_cast<size_t>(index)]->isPlaying()) continue;
    _lastSfx = index;
    return _sfx[static_cast<size_t>(index)];
  }
  Game::Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
  return nullptr;
}

engine::AudioSource* AudioManager::PlaySFX(const std::string& path, float volume, float pitch, bool loop,
                                           float delay, const PlayOption3D& option, const std::string& key) {
  const engine::AudioClip* clip = _cache.OnPreloadAudio(path);
  return clip ? PlaySFX(clip, volume, pitch, loop, delay, option, key) : nullptr;
}

engine::AudioSource* AudioManager::PlaySFX(const engine::AudioClip* clip, float volume, float pitch,
                                           bool loop, float delay, const PlayOption3D& option,
                                           const std::string& key) {
  if (!clip) return nullptr;
  engine::AudioSource* source = GetSource();
  if (!source) return nullptr;
  // A pooled source still carries the settings of its previous sound, so every placement field is
  // written again, even for a plain call with the default option.
  const PlayOption3D place = option.Resolved();
  source->node().SetPosition(place.WorldPosition);
  source->spatialBlend = place.SpatialBlend;
  source->dopplerLevel = place.DopplerLevel;
  source->spread = place.Spread;
  source->rolloffMode = place.RolloffMode;
  source->minDistance = place.MinDistance;
  source->maxDistance = place.MaxDistance;
  source->clip = clip;
  source->volume = volume;
  source->pitch = pitch;
  source->loop = loop;
  if (delay > 0.0f)
    source->PlayDelayed(delay);
  else
    source->Play();
  _cache.CountStart(*clip);
  Record(key, *source, *clip);
  return source;
}

void AudioManager::PlayBGM(const std::string& path, float volume, bool loop, bool force,
                           const std::string& key) {
  // The list ends even when the path yields no clip; the song now playing is not stopped in that
  // case.
  _list.active = false;
  if (const engine::AudioClip* clip = _cache.OnPreloadAudio(path)) PlayBGM(clip, volume, loop, force, key);
}

void AudioManager::PlayBGM(const engine::AudioClip* clip, float volume, bool loop, bool force,
                           const std::string& key) {
  _list.active = false;
  if (!clip) return;
  // The running clip keeps its volume, loop flag and key; the arguments of this call are dropped.
  if (!force && _bgm->playingClip() == clip) return;
  StartMusic(*clip, volume, loop, key);
}

// Leaves _list alone, which lets AdvanceList use it; going through PlayBGM would end the list
// after its first song.
void AudioManager::StartMusic(const engine::AudioClip& clip, float volume, bool loop,
                              const std::string& key) {
  _bgm->clip = &clip;
  _bgm->volume = volume;
  _bgm->loop = loop;
  _bgm->Play();
  _cache.CountStart(clip);
  Record(key, *_bgm, clip);
}

void AudioManager::PlayBGMList(std::vector<std::string> paths, bool loop, float volume,
                               const std::string& key) {
  // The fresh list resets next and misses to 0. The first song replaces the current music at once,
  // while an empty list leaves that music playing.
  _list = MusicList{};
  _list.paths = std::move(paths);
  _list.loop = loop;
  _list.volume = volume;
  _list.key = key;
  _list.active = !_list.paths.empty();
  AdvanceList();
}

// Misses add up over the whole run and are not reset by a clip that plays. In a looping list of
// three with one missing clip, each round adds a miss, and the third miss ends the list.
void AudioManager::AdvanceList() {
  while (_list.active) {
    if (_list.next >= _list.paths.size()) {
      if (!_list.loop) {
        _list.active = false;
        return;
      }
      _list.next = 0;
    }
    const engine::AudioClip* clip = _cache.OnPreloadAudio(_list.paths[_list.next++]);
    if (!clip) {
      // Without this a looping list of missing clips would spin forever.
      if (++_list.misses >= _list.paths.size()) _list.active = false;
      continue;
    }
    // The song is started unlooped even in a looping list, because Update waits for the source to
    // stop before it moves on.
    StartMusic(*clip, _list.volume, false, _list.key);
    return;
  }
}

void AudioManager::Update() {
  if (_list.active && !_bgm->isPlaying()) AdvanceList();
}

void AudioManager::StopBGM() {
  // Without this, Update would see the silent source on its next call and start the next song.
  _list.active = false;
  _bgm->Stop();
}

void AudioManager::Record(const std::string& key, engine::AudioSource& source,
                          const engine::AudioClip& clip) {
  // Entries whose source has moved on are dead weight.
  std::erase_if(_sounds, [](const Sound& s) { return s.source->playingClip() != s.clip; });
  // Added after the clean-up, so the new entry is not tested itself. An empty key is stored as
  // kOwnKey, so Stop with an empty string matches nothing.
  _sounds.push_back({key.empty() ? kOwnKey : key, &source, &clip});
}

void AudioManager::StopAll() {
  _list.active = false;
  _bgm->Stop();
  for (engine::AudioSource* source : _sfx) source->Stop();
  _sounds.clear();
}

void AudioManager::Stop(const std::string& key) {
  // The list is ended before its song is stopped, or Update would start the next one. Its empty
  // key is read as kOwnKey, matching what Record stores.
  if (_list.active && (_list.key.empty() ? kOwnKey : _list.key) == key) _list.active = false;
  // A source may have been reused for another clip since it was recorded, so it is stopped only
  // while it still plays the recorded one.
  for (const Sound& sound : _sounds)
    if (sound.key == key && sound.source->playingClip() == sound.clip) sound.source->Stop();
  std::erase_if(_sounds, [&](const Sound& s) { return s.key == key; });
}

engine::AudioListener& AudioManager::listener() {
  engine::Node* child = node().Find("Listener");
  auto* heard = child ? child->GetComponent<engine::AudioListener>() : nullptr;
  if (!heard) throw std::logic_error("AudioManager: its Listener node is gone");
  return *heard;
}

void AudioManager::SetListenerPosition(const glm::vec3& position) {
  engine::AudioListener& heard = listener();
  // A followed target would move the listener away again on the next frame.
  heard.StopFollowing();
  heard.node().SetPosition(position);
}

void AudioManager::FollowListener(engine::Node* target) {
  listener().Follow(target);
}
