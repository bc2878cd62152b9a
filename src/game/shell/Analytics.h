#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/AnalyticsNames.h"
#include "game/shell/IEventAnalyticsService.h"
#include "game/shell/IGameAnalyticsService.h"

// The shell's gateway to the analytics services (AnalyticsServices): the first-open design event, the
// version dimension and named events with parameters. The game itself sends nothing; the level, ad, shop
// and notification events below are the shell's vocabulary for the games built on it.
class Analytics {
 public:
  static constexpr const char* PROGRESSION_EVENT = "level";
  static constexpr const char* SDK_NAME = "ironsource";

  // Once per start: configures and starts the game-analytics service, sends the first-open event once
  // per device and sets the version dimension ("NEW" while the device runs the version it first
  // started with, "OLD" from the first update on).
  static void Init();

  // A named event with one parameter; sent only once the social-platform SDK is initialised.
  static void LogFirebase(const std::string& eventName, FB_PARAM param, const std::string& value);
  static void LogFirebase(const std::string& eventName, FB_PARAM param, int value);
  // A named event without parameters, sent at once.
  static void LogFirebase(const std::string& eventName);

  // Every later event with parameters carries the latest value of each property.
  static void SetUserProperty(const std::string& key, const std::string& value);
  // A provider whose text is sent with the catalogue events that take extras; replaces one of that key.
  static void RegistParamAction(const std::string& key, std::function<std::string()> action);

  static bool IsSendedEvent(const std::string& eventName);
  static void SetSendedEvent(const std::string& eventName);

  // A design event "Category:SubCategory:Outcome".
  static void EVENT_Custom(Custom_Category category, Custom_SubCategory subCategory, Custom_OutCome outcome);
  static void EVENT_Custom(Custom_Category category, const std::string& subCategory, Custom_OutCome outcome);

  // Levels: stage 1 to 6 are the tutorial's. A start stamps the play start; an end given no play time
  // (0) reports the whole seconds since it. Negative item names and fails, and level types and click
  // counts of 0 or less, are left out.
  static void Event_Start(const std::string& progression, int32_t stage, int32_t item_name,
                          int32_t level_type);
  static void Event_Complete(const std::string& progression, int32_t stage, int32_t success, int32_t playTime,
                             int32_t fail, int32_t level_type, int32_t click_count);
  // Levels by day, theme and step; days 1 to 3 are the tutorial's funnel.
  static void Event_StartV2(const std::string& progression, int32_t day, int32_t theme, int32_t step,
                            const std::string& stepName, int32_t item_name, int32_t level_type);
  static void Event_CompleteV2(const std::string& progression, int32_t day, int32_t theme, int32_t step,
                               const std::string& stepName, int32_t success, bool isDayComplete,
                               int32_t playTime, int32_t fail, int32_t level_type);
  static void Event_Fail(const std::string& progression, int32_t stage, int32_t score);

  static void Event_Upgrade(const std::string& name, int32_t level);
  // Currency earned or spent: an amount of it, on an item type, at a placement.
  static void Event_GetCoin(const std::string& currency, int32_t amount, const std::string& itemType,
                            const std::string& placement);
  static void Event_UseCoin(const std::string& currency, int32_t amount, const std::string& itemType,
                            const std::string& placement);

  // Ads.
  static void EVENT_AdReward(Ad_Action action, const std::string& placement, bool isFirst);
  static void EVENT_AdInterstitial(Ad_Action action, const std::string& placement);
  static void EVENT_AdOpen(Ad_Action action, const std::string& placement);
  // Impressions of interstitials, rewarded videos and ads of any kind, each counted on the device.
  static void EVENT_IsImpression();
  static void EVENT_RvImpression();
  static void EVENT_AdImpression();

  static void EVENT_MobileNotification(Event_Action action, Noti_Placement placement);

  // The shops and the upgrade screen.
  static void EVENT_VisitShop();
  static void EVENT_VisitShop01();
  static void EVENT_VisitShop02();
  static void EVENT_VisitUpgrade();
  static void EVENT_BuyShop01();
  static void EVENT_BuyShop02();
  static void EVENT_BuyUpgrade();

  // Tutorial steps: the first tap (once per device), new unlocks 1 to 3, and the shade over the screen.
  static void EVENT_FirstTap();
  static void EVENT_NewUnlock(int32_t step);
  static void EVENT_StartShade(int32_t order);
  static void EVENT_EndShade(int32_t order);

  // A new process: no user properties and no providers.
  static void Reset();

 private:
  // Sends an event whose own parameters come first, then (withProviders) one per registered provider,
  // then the user properties.
  static void SendWithParameters(const std::string& eventName, IEventAnalyticsService::Parameters parameters,
                                 bool withProviders = false);
  static void SendLevelEnd(int32_t level, int32_t success, int32_t playTime, int32_t fail, int32_t level_type,
                           int32_t click_count);
  static void SendCoinEvent(IGameAnalyticsService::ResourceFlow flow, FB_EVENT event,
                            const std::string& currency, int32_t amount, const std::string& itemType,
                            const std::string& placement);
  static void SendAdEvent(FB_EVENT event, Ad_Action action, const std::string& placement);
  // Counts one more impression under the key and sends it as the event.
  static int32_t SendImpression(const char* counterKey, FB_EVENT event);
  // The tick count of the last level start; unset until the class is first used (Init) in this process.
  static int32_t SecondsSincePlayStart();
  static void StampPlayStart();

  static inline std::optional<int32_t> _playStartTime;

  static inline std::map<std::string, std::function<std::string()>> _additionalParam;
  static inline std::map<std::string, std::string> _userPropertyParam;
};
