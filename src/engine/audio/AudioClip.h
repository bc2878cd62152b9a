#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A named sound: what a source plays. The sound file is decoded by the window backend's audio output; the
// headless build only needs the length, so the file may be absent there.
class AudioClip {
 public:
  std::string name;
  float length = 0.0f;  // seconds at pitch 1
  std::string file;     // relative to the content root, e.g. "audio/money_collect.wav"

  // The path the clip is loaded by: its file without the extension ("audio/money_collect").
  std::string ResourcePath() const;

  // Reads {"name", "length", "file"}; where names the entry for errors ("content/audio/clips.json: [2]").
  // Throws ContentError naming where and the field.
  static AudioClip FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace engine
