#pragma once

#include <string>

#include "game/shell/IGameAnalyticsService.h"

// Writes design, progression, resource and ad events and the dimension to the analytics journal, and keeps
// the dimension to read back.
class LocalGameAnalyticsService : public IGameAnalyticsService {
 public:
  void ConfigureBuild(const std::string& build) override;
  void Initialize() override;
  void NewDesignEvent(const std::string& eventId) override;
  void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02, std::optional<int32_t> score) override;
  void NewResourceEvent(ResourceFlow flow, const std::string& currency, int32_t amount,
                        const std::string& itemType, const std::string& itemId) override;
  void NewAdEvent(Ad_Action action, AD_TYPE type, const std::string& sdkName,
                  const std::string& placement) override;
  void SetCustomDimension01(const std::string& value) override;

  const std::string& customDimension01() const { return _customDimension01; }

 private:
  std::string _customDimension01;
};
