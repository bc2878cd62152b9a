/*
 * Reads JSON files below the content root and keeps each parsed document in a cache keyed by its
 * path without the extension. Load serves repeated requests from memory, and clearing the cache
 * raises a generation number.
 */
#include "engine/scene/Resources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/ContentError.h"
#include "engine/scene/JsonReader.h"

namespace engine {
namespace {

struct ResourceState {
  // Set by the app (and by the test runner) before anything is loaded.
  std::filesystem::path root;
  // A map's nodes stay put, so handed-out references survive later loads.
  std::map<std::string, nlohmann::json, std::less<>> cache;
  // Goes up with each ClearCache, so code that keeps a reference from Load can tell when it has
  // become invalid.
  uint64_t generation = 0;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) {
  // Cache keys are relative to the root, so documents from the old root must not answer for the
  // new one.
  State().root = std::move(root);
  ClearCache();
}

std::filesystem::path Resources::ContentRoot() {
  return State().root;
}

// "gyms/a" reads "gyms/a.json" below the root, so path must come without the extension. A failed
// read throws before anything is stored, and the next call tries again.
const nlohmann::json& Resources::Load(std::string_view path) {
  ResourceState& state = State();
  if (auto found = state.cache.find(path); found != state.cache.end()) return found->second;
  nlohmann::json document = ReadJsonFile(state.root / (std::string(path) + ".json"));
  return state.cache.emplace(std::string(path), std::move(document)).first->second;
}

void Resources::ClearCache() {
  State().cache.clear();
  ++State().generation;
}

uint64_t Resources::CacheGeneration() {
  return State().generation;
}

nlohmann::json Resources::ReadJsonFile(const std::filesystem::path& file) {
  // With an error code these checks do not throw filesystem errors; a failed query ends as a
  // ContentError too.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) throw ContentError(file.string() + ": file not found");
  if (!std::filesystem::is_regular_file(file, error))
    throw ContentError(file.string() + ": not a regular file");
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(file.string() + ": cannot open: " + std::strerror(errno));
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) throw ContentError(file.string() + ": read failed: " + std::strerror(errno));
  try {
    return JsonReader::Parse(text);
  } catch (const JsonReader::Error& refused) {
    throw ContentError(file.string() + ": " + refused.what());
  }
}

}  // namespace engine
