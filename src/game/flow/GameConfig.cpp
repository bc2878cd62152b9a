/*
 * Builds the tuning record from JSON and keeps the last one built. Load passes the resource
 * through FromJson, which registers the record types before binding the fields.
 */
#include "game/flow/GameConfig.h"

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "game/flow/ConfigRecords.h"

namespace Game {

const GameConfig& GameConfig::Load() {
  // Tied to the content root it was read from: another root may hold another GameConfig.json.
  static std::filesystem::path root;
  static std::unique_ptr<GameConfig> loaded;
  const std::filesystem::path currentRoot = engine::Resources::ContentRoot();
  if (!loaded || root != currentRoot) {
    loaded = std::make_unique<GameConfig>(FromJson(engine::Resources::Load("GameConfig"), "GameConfig.json"));
    // Set only after the build succeeded: when reading or binding throws, the next call tries
    // again.
    root = currentRoot;
  }
  return *loaded;
}

GameConfig GameConfig::FromJson(const nlohmann::json& document, std::string_view fileName) {
  RegisterConfigRecords();
  GameConfig config;
  engine::BindRecord(document, config, std::string(fileName));
  return config;
}

}  // namespace Game
