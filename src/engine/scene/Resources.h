#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Content documents: Load("GameConfig") reads <content root>/GameConfig.json once and hands out the cached
// document from then on.
class Resources {
 public:
  // Changing the root drops the cache (the same path may name another file now).
  static void SetContentRoot(std::filesystem::path root);
  static std::filesystem::path ContentRoot();

  // The document at <root>/<path>.json. The reference stays valid until ClearCache or SetContentRoot.
  // Throws ContentError when the file is missing or is not valid JSON.
  static const nlohmann::json& Load(std::string_view path);
  static void ClearCache();
  // Goes up each time the cache is dropped, so caches built from loaded documents know to drop theirs.
  static uint64_t CacheGeneration();

  // Reads and parses one JSON file, uncached. Throws ContentError naming the file and the reason.
  static nlohmann::json ReadJsonFile(const std::filesystem::path& file);
};

}  // namespace engine
