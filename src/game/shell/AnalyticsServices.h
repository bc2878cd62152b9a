#pragma once

#include <memory>

#include "game/shell/ICrashReporter.h"
#include "game/shell/IDependencyCheck.h"
#include "game/shell/IEventAnalyticsService.h"
#include "game/shell/IGameAnalyticsService.h"
#include "game/shell/ISocialPlatformSdk.h"

// The outside services behind the shell's analytics, one set per process. The local ones unless a back
// end (or a test) installs others.
class AnalyticsServices {
 public:
  std::unique_ptr<IEventAnalyticsService> eventAnalytics;
  std::unique_ptr<IGameAnalyticsService> gameAnalytics;
  std::unique_ptr<ISocialPlatformSdk> socialSdk;
  std::unique_ptr<ICrashReporter> crashReporter;
  std::unique_ptr<IDependencyCheck> dependencyCheck;

  static AnalyticsServices& Current();
  // Replaces the whole set (a new process starts with a fresh local set).
  static void Install(std::unique_ptr<AnalyticsServices> services);
  static std::unique_ptr<AnalyticsServices> Local();
};
