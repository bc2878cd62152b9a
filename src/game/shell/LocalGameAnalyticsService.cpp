/*
 * Records build, start-up, design events and the custom dimension as journal entries under one
 * shared service name.
 */
#include "game/shell/LocalGameAnalyticsService.h"

#include "game/shell/AnalyticsJournal.h"

namespace {
constexpr const char* kService = "game_analytics";
}

void LocalGameAnalyticsService::ConfigureBuild(const std::string& build) {
  AnalyticsJournal::Write(kService, "configure_build", build);
}

void LocalGameAnalyticsService::Initialize() {
  AnalyticsJournal::Write(kService, "initialize", "");
}

void LocalGameAnalyticsService::NewDesignEvent(const std::string& eventId) {
  AnalyticsJournal::Write(kService, "design_event", eventId);
}

void LocalGameAnalyticsService::SetCustomDimension01(const std::string& value) {
  // Replaces the earlier value, so the getter returns the latest one, or an empty string before
  // the first call.
  _customDimension01 = value;
  AnalyticsJournal::Write(kService, "custom_dimension_01", value);
}
