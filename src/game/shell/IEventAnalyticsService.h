#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// The event-analytics service: named events with typed parameters, and user properties.
class IEventAnalyticsService {
 public:
  using Parameters = std::vector<std::pair<std::string, nlohmann::json>>;
  virtual ~IEventAnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};
