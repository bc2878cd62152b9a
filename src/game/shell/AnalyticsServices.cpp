/*
 * Holds the process's one set of analytics services, created as the local set on first use.
 * Current hands out a reference into that set, and Install destroys the old set when it puts in a
 * new one, so references must not be kept across an Install.
 */
#include "game/shell/AnalyticsServices.h"

#include "game/shell/LocalCrashReporter.h"
#include "game/shell/LocalDependencyCheck.h"
#include "game/shell/LocalEventAnalyticsService.h"
#include "game/shell/LocalGameAnalyticsService.h"
#include "game/shell/LocalSocialPlatformSdk.h"

namespace {
std::unique_ptr<AnalyticsServices>& Slot() {
  static std::unique_ptr<AnalyticsServices> services = AnalyticsServices::Local();
  return services;
}
}  // namespace

AnalyticsServices& AnalyticsServices::Current() {
  return *Slot();
}

void AnalyticsServices::Install(std::unique_ptr<AnalyticsServices> services) {
  // Null means a fresh local set, so Current still has an object to return.
  Slot() = services ? std::move(services) : Local();
}

std::unique_ptr<AnalyticsServices> AnalyticsServices::Local() {
  auto services = std::make_unique<AnalyticsServices>();
  services->eventAnalytics = std::make_unique<LocalEventAnalyticsService>();
  services->gameAnalytics = std::make_unique<LocalGameAnalyticsService>();
  services->socialSdk = std::make_unique<LocalSocialPlatformSdk>();
  services->crashReporter = std::make_unique<LocalCrashReporter>();
  services->dependencyCheck = std::make_unique<LocalDependencyCheck>();
  return services;
}
