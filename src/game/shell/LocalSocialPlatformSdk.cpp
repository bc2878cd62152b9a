/*
 * Journals each call and completes initialisation inside Init itself.
 */
#include "game/shell/LocalSocialPlatformSdk.h"

#include "game/shell/AnalyticsJournal.h"

namespace {
constexpr const char* kService = "social_sdk";
}

void LocalSocialPlatformSdk::Init(std::function<void()> onInitialized) {
  // Set before the callback runs, so code called from it already sees IsInitialized() as true. An
  // empty callback is allowed and skipped.
  _initialized = true;
  AnalyticsJournal::Write(kService, "init", "");
  if (onInitialized) onInitialized();
}

void LocalSocialPlatformSdk::ActivateApp() {
  AnalyticsJournal::Write(kService, "activate_app", "");
}

void LocalSocialPlatformSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  AnalyticsJournal::Write(kService, "advertiser_tracking", "", {{"enabled", enabled}});
}

void LocalSocialPlatformSdk::LogAppEvent(const std::string& name) {
  AnalyticsJournal::Write(kService, "log_app_event", name);
}
