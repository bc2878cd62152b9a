/*
 * Holds the engine's clips and answers lookups with a linear scan in which the first match wins.
 * Both lookups first make sure the default list was tried, while LoadList and Add put clips in
 * directly. Each clip has its own heap allocation, so growing the vector never moves one that a
 * caller points to.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Resources.h"

namespace engine {

AudioClipLibrary& AudioClipLibrary::Instance() {
  return Engine::Current().Service<AudioClipLibrary>();
}

void AudioClipLibrary::LoadList(std::string_view path) {
  // Without this check, a second call for the same list would fail on its own clips as duplicates.
  if (std::find(_loadedLists.begin(), _loadedLists.end(), path) != _loadedLists.end()) return;
  const std::string file = (Resources::ContentRoot() / (std::string(path) + ".json")).string();
  const nlohmann::json& json = Resources::Load(path);
  if (!json.is_array()) throw ContentError(file + ": expected an array of clips");
  // Parse the whole list before adding any of it, so a bad file adds nothing.
  std::vector<AudioClip> parsed;
  for (size_t i = 0; i < json.size(); ++i) {
    const std::string where = file + ": [" + std::to_string(i) + "]";
    AudioClip clip = AudioClip::FromJson(json[i], where);
    // Compares with the entries read so far from this list and with every clip already held,
    // including those from Add.
    const bool twice =
        std::any_of(parsed.begin(), parsed.end(), [&](auto& c) { return c.name == clip.name; }) ||
        std::any_of(_clips.begin(), _clips.end(), [&](auto& c) { return c->name == clip.name; });
    if (twice) throw ContentError(where + " field \"name\": clip \"" + clip.name + "\" is defined twice");
    parsed.push_back(std::move(clip));
  }
  for (auto& clip : parsed) _clips.push_back(std::make_unique<AudioClip>(std::move(clip)));
  // Noted only after success, so a list that threw can be loaded again.
  _loadedLists.emplace_back(path);
}

const AudioClip& AudioClipLibrary::Add(AudioClip clip) {
  _clips.push_back(std::make_unique<AudioClip>(std::move(clip)));
  return *_clips.back();
}

void AudioClipLibrary::LoadDefaultListOnce() {
  if (_defaultChecked) return;
  // Set before loading, so a broken default list throws from the first lookup and is not tried
  // again by later ones.
  _defaultChecked = true;
  // A content tree without sounds is fine; a list that is there but broken is not.
  if (std::filesystem::exists(Resources::ContentRoot() / (std::string(kDefaultList) + ".json")))
    LoadList(kDefaultList);
}

const AudioClip* AudioClipLibrary::FindByName(std::string_view name) {
  LoadDefaultListOnce();
  for (const auto& clip : _clips)
    if (clip->name == name) return clip.get();
  return nullptr;
}

const AudioClip* AudioClipLibrary::LoadByPath(std::string_view path) {
  LoadDefaultListOnce();
  for (const auto& clip : _clips)
    if (!clip->file.empty() && clip->ResourcePath() == path) return clip.get();
  return nullptr;
}

}  // namespace engine
