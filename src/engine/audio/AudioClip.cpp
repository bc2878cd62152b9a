/*
 * Checks one JSON clip entry field by field and turns it into an AudioClip, stopping at the first
 * problem with a ContentError. Also derives the path that lookups compare against.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <filesystem>

#include "engine/scene/ContentError.h"

namespace engine {

std::string AudioClip::ResourcePath() const {
  std::filesystem::path path(file);
  // Drops just the last extension, so "audio/a.b.wav" gives "audio/a.b".
  return path.replace_extension().generic_string();
}

AudioClip AudioClip::FromJson(const nlohmann::json& json, const std::string& where) {
  if (!json.is_object())
    throw ContentError(where + ": expected a clip object {\"name\", \"length\", \"file\"}");
  auto fail = [&](const char* field, const std::string& what) {
    throw ContentError(where + " field \"" + field + "\": " + what);
  };
  // Unknown keys are refused before the required ones are checked, so a misspelt "lenght" is
  // reported under its own spelling rather than as a missing length.
  for (const auto& [key, value] : json.items()) {
    if (key != "name" && key != "length" && key != "file") fail(key.c_str(), "unknown field");
  }
  AudioClip clip;
  if (!json.contains("name")) fail("name", "missing");
  if (!json["name"].is_string() || json["name"].get<std::string>().empty())
    fail("name", "expected a non-empty text");
  clip.name = json["name"].get<std::string>();
  if (!json.contains("length")) fail("length", "missing");
  if (!json["length"].is_number()) fail("length", "expected a number");
  clip.length = json["length"].get<float>();
  // Infinity would pass a plain < 0 test, hence the isfinite check.
  if (!std::isfinite(clip.length) || clip.length < 0.0f)
    fail("length", "expected a length of 0 seconds or more");
  if (json.contains("file")) {
    if (!json["file"].is_string()) fail("file", "expected a text");
    clip.file = json["file"].get<std::string>();
  }
  return clip;
}

}  // namespace engine
