#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/shell/AnalyticsNames.h"
#include "game/shell/IEventAnalyticsService.h"

// The shell's gateway to the analytics services (AnalyticsServices): the first-open design event, the
// version dimension and named events with parameters. The game itself sends nothing.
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

  // A new process: no user properties and no providers.
  static void Reset();

 private:
  // Sends an event whose own parameters come first, then the user properties.
  static void SendWithParameters(const std::string& eventName, IEventAnalyticsService::Parameters parameters);

  static inline std::map<std::string, std::function<std::string()>> _additionalParam;
  static inline std::map<std::string, std::string> _userPropertyParam;
};
