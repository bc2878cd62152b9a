/*
 * Plays named sound effects from a pool of audio sources that take turns. The first instance to
 * wake claims _api, registers the two bus commands and builds the pool; the static Play and the
 * command handlers go through _api to that instance's PlayClip and AddClip. An instance that wakes
 * while another holds _api fills just its own clip table. Destroying the holder clears _api and
 * removes its commands, so the next one to wake can take over.
 */
#include "game/shell/KSoundFX.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipField.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/Log.h"
#include "game/shell/AudioManager.h"

namespace {

// Each is a node with an audio source, made as the player wakes; more than this many effects at once are
// noise.
constexpr int32_t kMaxSources = 64;
constexpr std::string_view kWhySources = "audio sources made as the player wakes";

}  // namespace

void KSoundFX::Register() {
  engine::ComponentRegistry::Instance()
      .Register<KSoundFX>("KSoundFX")
      .Field("maxSFX", &KSoundFX::maxSFX, engine::FieldLimit::Within(1, kMaxSources, kWhySources))
      .Field("clips", &KSoundFX::clips);
}

void KSoundFX::Awake() {
  if (_api && _api != this) {
    for (const engine::AudioClip* clip : clips) AddClip(clip);
    return;
  }
  // Checked before _api is claimed, so a rejected player registers nothing. PlayClip takes a
  // remainder by the pool's size, which must not be zero.
  if (maxSFX < 1)
    throw std::invalid_argument("KSoundFX on " + node().Path() + ": maxSFX must be at least 1, not " +
                                std::to_string(maxSFX));
  _api = this;
  KApi::RegisterCommand("PlaySFX", &KSoundFX::OnPlaySFX);
  KApi::RegisterCommand("AddSFX", &KSoundFX::OnAddSFX);
  for (int32_t i = 1; i <= maxSFX; ++i) {
    engine::Node* child = node().CreateChild("SFX_" + std::to_string(i));
    auto* source = child->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    _audioPool.push_back(source);
  }
  for (const engine::AudioClip* clip : clips) AddClip(clip);
  // Comes after the pool is built, since SetMute reaches just the sources already in it. With
  // nothing stored, the default 0 leaves them unmuted.
  if (engine::PlayerPrefs::IsOpen()) SetMute(engine::PlayerPrefs::GetInt(AudioManager::kMuteSFXKey, 0) == 1);
  // Keeps the pool too: its nodes are children of this one.
  engine::SceneManager::Instance().DontDestroyOnLoad(&node());
}

void KSoundFX::OnDestroy() {
  // Matches by clip and not by key, so an entry goes whatever name it was added under. Clips that
  // are not in this player's own list, such as those from AddSFX, stay in the table.
  std::erase_if(_clipMap, [this](const auto& entry) {
    return std::find(clips.begin(), clips.end(), entry.second) != clips.end();
  });
  if (_api != this) return;
  // The commands reach the player through _api; once it is gone they would play nothing, so they go too and
  // a later player can register afresh.
  _api = nullptr;
  RemoveOwnCommand("PlaySFX", &KSoundFX::OnPlaySFX);
  RemoveOwnCommand("AddSFX", &KSoundFX::OnAddSFX);
}

void KSoundFX::RemoveOwnCommand(const std::string& id, std::any (*handler)(const KApi::Data&)) {
  const KApi::Command command = KApi::GetCommand(id);
  // target gives null unless the command holds a plain function pointer of exactly this type, so
  // another owner's command under the id, or an id without one, is left alone.
  const auto* target = command.target<std::any (*)(const KApi::Data&)>();
  if (target && *target == handler) KApi::RemoveCommand(id);
}

void KSoundFX::Play(const std::string& clipName) {
  if (!_api) throw std::logic_error("KSoundFX::Play(" + clipName + "): no sound-effect player is registered");
  _api->PlayClip(clipName);
}

void KSoundFX::AddClip(const engine::AudioClip* clip, const std::string& name) {
  if (!clip) throw std::invalid_argument("KSoundFX::AddClip: null clip");
  const std::string& key = name.empty() ? clip->name : name;
  if (_clipMap.contains(key)) {
    Game::Log::Warning("ClipName " + key + " existed!");
    return;
  }
  _clipMap.emplace(key, clip);
}

void KSoundFX::PlayClip(const std::string& clipName) {
  auto it = _clipMap.find(clipName);
  // An unknown name returns before the index moves, so it neither takes a turn nor cuts off a
  // playing effect.
  if (it == _clipMap.end()) {
    Game::Log::Warning("Clip not found <" + clipName + ">");
    return;
  }
  // The pool has maxSFX sources, made on creation.
  const int32_t index = (_playingIdx + 1) % static_cast<int32_t>(_audioPool.size());
  // The index starts at -1, so with five sources the plays use 0, 1, 2, 3, 4 and then 0 again.
  _playingIdx = index;
  engine::AudioSource* source = _audioPool[static_cast<size_t>(index)];
  source->clip = it->second;
  source->Play();
}

void KSoundFX::SetMute(bool mute) {
  for (engine::AudioSource* source : _audioPool) source->mute = mute;
}

std::any KSoundFX::OnPlaySFX(const KApi::Data& data) {
  // A table without "id" makes at() throw std::out_of_range.
  Play(KApi::Text(data.at("id")));
  return {};
}

std::any KSoundFX::OnAddSFX(const KApi::Data& data) {
  if (!_api) throw std::logic_error("AddSFX: no sound-effect player is registered");
  // "clip" wins when both keys are given, and a table with neither adds nothing. any_cast wants
  // the exact stored type: a pointer to a non-const AudioClip throws std::bad_any_cast.
  if (auto clip = data.find("clip"); clip != data.end()) {
    _api->AddClip(std::any_cast<const engine::AudioClip*>(clip->second));
  } else if (auto list = data.find("clips"); list != data.end()) {
    for (const engine::AudioClip* each :
         std::any_cast<const std::vector<const engine::AudioClip*>&>(list->second))
      _api->AddClip(each);
  }
  return {};
}
