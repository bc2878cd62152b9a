/*
 * Turns events and user properties into journal entries, with their values carried as JSON.
 */
#include "game/shell/LocalEventAnalyticsService.h"

#include "game/shell/AnalyticsJournal.h"

namespace {
constexpr const char* kService = "event_analytics";
}

void LocalEventAnalyticsService::LogEvent(const std::string& name, const Parameters& parameters) {
  // Made an object explicitly, so an event without parameters passes {} and not null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) params[key] = value;
  AnalyticsJournal::Write(kService, "log_event", name, params);
}

void LocalEventAnalyticsService::SetUserProperty(const std::string& key, const std::string& value) {
  AnalyticsJournal::Write(kService, "set_user_property", key, {{"value", value}});
}
