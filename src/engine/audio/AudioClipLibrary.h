#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineService.h"

namespace engine {

// The clips of the running engine, read from content clip lists ({"name", "length", "file"} entries). Clips
// are owned here and keep their address for the engine's lifetime, so sources and players hold plain
// pointers to them. The shipped list content/audio/clips.json is read on the first lookup.
class AudioClipLibrary : public EngineService {
 public:
  static constexpr std::string_view kDefaultList = "audio/clips";

  static AudioClipLibrary& Instance();

  // Reads content/<path>.json, a JSON array of clips, and adds them. A clip name given twice (in one list
  // or across lists) throws ContentError naming the file and the entry.
  void LoadList(std::string_view path);
  // Adds a clip made in code (tests, generated sounds); names need not be unique here.
  const AudioClip& Add(AudioClip clip);

  // By name; nullptr when there is none.
  const AudioClip* FindByName(std::string_view name);
  // By resource path (the clip's file without extension, "audio/money_collect"); nullptr when there is none.
  const AudioClip* LoadByPath(std::string_view path);

  size_t size() const { return _clips.size(); }

  void OnPhase(FramePhase /*phase*/) override {}

 private:
  void LoadDefaultListOnce();

  std::vector<std::unique_ptr<AudioClip>> _clips;
  std::vector<std::string> _loadedLists;
  bool _defaultChecked = false;
};

}  // namespace engine
