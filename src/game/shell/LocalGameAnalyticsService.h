#pragma once

#include <string>

#include "game/shell/IGameAnalyticsService.h"

// Writes design events and the dimension to the analytics journal, and keeps the dimension to read back.
class LocalGameAnalyticsService : public IGameAnalyticsService {
 public:
  void ConfigureBuild(const std::string& build) override;
  void Initialize() override;
  void NewDesignEvent(const std::string& eventId) override;
  void SetCustomDimension01(const std::string& value) override;

  const std::string& customDimension01() const { return _customDimension01; }

 private:
  std::string _customDimension01;
};
