#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The per-build settings of the shell, the content asset "Pellucor/BuildSetting": development or release,
// the build's short code, the error reports' chat channel and the outside services' keys. Read once and
// cached until the resource cache is emptied.
class BuildSetting {
 public:
  // The settings of the current content root; throws engine::ContentError when the asset is missing or
  // does not read as settings.
  static const BuildSetting& Instance();
  // Reads settings from a document (named in error messages as fileName).
  static BuildSetting FromJson(const nlohmann::json& document, const std::string& fileName);

  static bool IS_DEV() { return Instance()._dev; }
  static const std::string& CODE() { return Instance()._code; }
  static const std::string& ADJUST_KEY() { return Instance()._adjust; }
  static const std::string& ADJUST_SECRET() { return Instance()._adjust_secret; }
  static const std::string& APPLE_STORE_ID() { return Instance()._apple_store_id; }
  static const std::string& SLACK() { return Instance()._slack; }
  // Ad units: the Android ones on Android, the iOS ones everywhere else.
  static const std::string& REWARDED_AD_ID() { return Instance()._rewardedVideo_ios; }
  static const std::string& INTERSTITIAL_AD_ID() { return Instance()._interstitial_ios; }
  static const std::string& BANNER_AD_ID() { return Instance()._banner_ios; }
  static const std::string& MREC_AD_ID() { return Instance()._mrec_ios; }
  static const std::string& APPOPEN_AD_ID() { return Instance()._appopen_ads_ios; }
  // The partner logo's sprite name; empty when the build has no partner.
  static const std::string& PartnerLogo() { return Instance()._partnerLogo; }
  // False when the asset is missing, so a build without settings still logs quietly.
  static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();

  static void Register();

  bool _dev = false;
  std::string _code;
  std::string _adjust;
  std::string _adjust_secret;
  std::string _apple_store_id;
  std::string _slack;
  std::string _rewardedVideo_aos, _interstitial_aos, _banner_aos, _mrec_aos, _appopen_ads_aos;
  std::string _rewardedVideo_ios, _interstitial_ios, _banner_ios, _mrec_ios, _appopen_ads_ios;
  std::string _partnerLogo;
  bool _isOnDebugLogAtReleaseMode = false;
};
