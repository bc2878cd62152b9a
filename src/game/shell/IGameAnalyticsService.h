#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/shell/AnalyticsNames.h"

// The game-analytics service: design, progression, resource and ad events, and a custom dimension.
class IGameAnalyticsService {
 public:
  enum class ProgressionStatus : int32_t { Start = 1, Complete = 2, Fail = 3 };
  // Currency coming in (earned) or going out (spent).
  enum class ResourceFlow : int32_t { Source = 1, Sink = 2 };

  virtual ~IGameAnalyticsService() = default;
  virtual void ConfigureBuild(const std::string& build) = 0;
  virtual void Initialize() = 0;
  virtual void NewDesignEvent(const std::string& eventId) = 0;
  // A progression of one level, or two (progression02 empty for one), with a score where there is one.
  virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                   const std::string& progression02, std::optional<int32_t> score) = 0;
  // An amount of a currency earned or spent, on an item type, at a placement.
  virtual void NewResourceEvent(ResourceFlow flow, const std::string& currency, int32_t amount,
                                const std::string& itemType, const std::string& itemId) = 0;
  // What happened to an ad of a kind, from an ad network, at a placement.
  virtual void NewAdEvent(Ad_Action action, AD_TYPE type, const std::string& sdkName,
                          const std::string& placement) = 0;
  virtual void SetCustomDimension01(const std::string& value) = 0;
};
