#pragma once

#include "game/shell/IEventAnalyticsService.h"

// Writes events and user properties to the analytics journal.
class LocalEventAnalyticsService : public IEventAnalyticsService {
 public:
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
};
