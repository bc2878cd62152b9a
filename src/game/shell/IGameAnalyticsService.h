#pragma once

#include <string>

// The game-analytics service: design events and a custom dimension.
class IGameAnalyticsService {
 public:
  virtual ~IGameAnalyticsService() = default;
  virtual void ConfigureBuild(const std::string& build) = 0;
  virtual void Initialize() = 0;
  virtual void NewDesignEvent(const std::string& eventId) = 0;
  virtual void SetCustomDimension01(const std::string& value) = 0;
};
