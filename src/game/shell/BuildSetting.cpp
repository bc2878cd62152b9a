/*
 * Fills a settings record from JSON by way of the component registry and keeps one loaded copy for
 * the static accessors. Instance loads through FromJson, which registers the fields before binding
 * them.
 */
#include "game/shell/BuildSetting.h"

#include <filesystem>
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Resources.h"

namespace {
constexpr const char* kPath = "Pellucor/BuildSetting";
}

// Ties each JSON key to its member; a new setting needs a line here too, or nothing fills it.
void BuildSetting::Register() {
  engine::ComponentRegistry::Instance()
      .RegisterRecord<BuildSetting>("BuildSetting")
      .Field("_dev", &BuildSetting::_dev)
      .Field("_code", &BuildSetting::_code)
      .Field("_adjust", &BuildSetting::_adjust)
      .Field("_adjust_secret", &BuildSetting::_adjust_secret)
      .Field("_apple_store_id", &BuildSetting::_apple_store_id)
      .Field("_slack", &BuildSetting::_slack)
      .Field("_rewardedVideo_aos", &BuildSetting::_rewardedVideo_aos)
      .Field("_interstitial_aos", &BuildSetting::_interstitial_aos)
      .Field("_banner_aos", &BuildSetting::_banner_aos)
      .Field("_mrec_aos", &BuildSetting::_mrec_aos)
      .Field("_appopen_ads_aos", &BuildSetting::_appopen_ads_aos)
      .Field("_rewardedVideo_ios", &BuildSetting::_rewardedVideo_ios)
      .Field("_interstitial_ios", &BuildSetting::_interstitial_ios)
      .Field("_banner_ios", &BuildSetting::_banner_ios)
      .Field("_mrec_ios", &BuildSetting::_mrec_ios)
      .Field("_appopen_ads_ios", &BuildSetting::_appopen_ads_ios)
      .Field("_partnerLogo", &BuildSetting::_partnerLogo)
      .Field("_isOnDebugLogAtReleaseMode", &BuildSetting::_isOnDebugLogAtReleaseMode);
}

BuildSetting BuildSetting::FromJson(const nlohmann::json& document, const std::string& fileName) {
  Register();
  BuildSetting settings;
  engine::BindRecord(document, settings, fileName);
  return settings;
}

const BuildSetting& BuildSetting::Instance() {
  // Read again whenever the resource cache is emptied (another content root, or the same one refreshed).
  static uint64_t generation = 0;
  static std::unique_ptr<BuildSetting> loaded;
  // A reload replaces the object, so references from Instance or the string accessors must not be
  // kept across an emptying of the resource cache.
  if (!loaded || generation != engine::Resources::CacheGeneration()) {
    loaded = std::make_unique<BuildSetting>(
        FromJson(engine::Resources::Load(kPath), std::string(kPath) + ".json"));
    // Stored only after the load succeeded; when FromJson throws, the old number stays and the
    // next call tries again.
    generation = engine::Resources::CacheGeneration();
  }
  return *loaded;
}

bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
  // Instance throws on a missing asset, so the file is looked for first. A file that exists but
  // does not read as settings still throws.
  if (!std::filesystem::exists(engine::Resources::ContentRoot() / (std::string(kPath) + ".json")))
    return false;
  return Instance()._isOnDebugLogAtReleaseMode;
}
