/*
 * Passes the shell's analytics calls on to the services that AnalyticsServices::Current() returns
 * at that moment. Design events go to the game-analytics service and named events to the event
 * service. User properties are kept in a static map for events with parameters, while marks that
 * must outlast a run live in PlayerPrefs.
 */
#include "game/shell/Analytics.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "game/shell/AnalyticsServices.h"

namespace {
constexpr const char* kFirstOpenKey = "Firstopen";
constexpr const char* kFirstVersionKey = "C_V";
}  // namespace

void Analytics::Init() {
  auto& services = AnalyticsServices::Current();
  services.gameAnalytics->ConfigureBuild(engine::Application::Version());
  services.gameAnalytics->Initialize();

  if (engine::PlayerPrefs::GetInt(kFirstOpenKey, 0) != 1) {
    // The mark is saved before the event goes out, so a run that ends in between does not send it
    // twice.
    engine::PlayerPrefs::SetInt(kFirstOpenKey, 1);
    engine::PlayerPrefs::Save();
    EVENT_Custom(Custom_Category::Tutorial, Custom_SubCategory::Firstopen, Custom_OutCome::Start);
  }

  const std::string version = engine::Application::Version();
  // With nothing stored the default is the current version, so a first start at 1.0.0 counts as
  // NEW and stores it. After an update to 1.1.0 the stored 1.0.0 differs, giving OLD, and it is
  // not overwritten, so later starts of 1.1.0 stay OLD.
  if (engine::PlayerPrefs::GetString(kFirstVersionKey, version) == version) {
    services.gameAnalytics->SetCustomDimension01("NEW");
    engine::PlayerPrefs::SetString(kFirstVersionKey, version);
    engine::PlayerPrefs::Save();
  } else {
    services.gameAnalytics->SetCustomDimension01("OLD");
  }
}

void Analytics::SendWithParameters(const std::string& eventName,
                                   IEventAnalyticsService::Parameters parameters) {
  auto& services = AnalyticsServices::Current();
  for (const auto& [name, value] : _userPropertyParam) parameters.emplace_back(name, value);
  // Before the SDK is ready such events are dropped.
  if (!services.socialSdk->IsInitialized()) return;
  services.eventAnalytics->LogEvent(eventName, parameters);
}

void Analytics::LogFirebase(const std::string& eventName, FB_PARAM param, const std::string& value) {
  SendWithParameters(eventName, {{NameOf(param), value}});
}

void Analytics::LogFirebase(const std::string& eventName, FB_PARAM param, int value) {
  SendWithParameters(eventName, {{NameOf(param), value}});
}

void Analytics::LogFirebase(const std::string& eventName) {
  // Bypasses SendWithParameters, so this event carries no user properties.
  AnalyticsServices::Current().eventAnalytics->LogEvent(eventName, {});
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  auto& services = AnalyticsServices::Current();
  if (services.socialSdk->IsInitialized()) services.eventAnalytics->SetUserProperty(key, value);
  // Kept even when the service could not be told, so later events with parameters still carry it.
  _userPropertyParam[key] = value;
}

void Analytics::RegistParamAction(const std::string& key, std::function<std::string()> action) {
  _additionalParam[key] = std::move(action);
}

bool Analytics::IsSendedEvent(const std::string& eventName) {
  // The event name itself is the PlayerPrefs key, so it must differ from the other keys in use.
  return engine::PlayerPrefs::GetInt(eventName, 0) == 1;
}

void Analytics::SetSendedEvent(const std::string& eventName) {
  engine::PlayerPrefs::SetInt(eventName, 1);
  engine::PlayerPrefs::Save();
}

void Analytics::EVENT_Custom(Custom_Category category, Custom_SubCategory subCategory,
                             Custom_OutCome outcome) {
  EVENT_Custom(category, NameOf(subCategory), outcome);
}

void Analytics::EVENT_Custom(Custom_Category category, const std::string& subCategory,
                             Custom_OutCome outcome) {
  AnalyticsServices::Current().gameAnalytics->NewDesignEvent(NameOf(category) + ":" + subCategory + ":" +
                                                             NameOf(outcome));
}

void Analytics::Reset() {
  _additionalParam.clear();
  _userPropertyParam.clear();
}
