/*
 * Turns game moments into events for a game-analytics service, an event service and a social SDK.
 * Most event-service traffic passes through SendWithParameters, which adds the shared parameters
 * and drops the event while the SDK is not ready; design, progression, resource and ad events go
 * to the game-analytics service directly. Once-flags and impression counters live in PlayerPrefs
 * and outlast a run, while the play start, the user properties and the parameter providers are
 * held in memory until Reset.
 */
#include "game/shell/Analytics.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "game/shell/AnalyticsServices.h"

namespace {
// Stored values are found by these keys, so changing one makes an existing player look new to that
// check.
constexpr const char* kFirstOpenKey = "Firstopen";
constexpr const char* kFirstVersionKey = "C_V";
constexpr const char* kFirstTapKey = "f_first_tap";
constexpr int32_t kNewUnlockSteps = 3;
// The stored impression counters, one per kind (event names are the once-flags' keys, so not these).
constexpr const char* kInterstitialImpressionsKey = "IsImpressionCount";
constexpr const char* kRewardedImpressionsKey = "RvImpressionCount";
constexpr const char* kAdImpressionsKey = "AdImpressionCount";
// Stages 1 to 6 and days up to 3 also report to the tutorial funnel.
constexpr int32_t kTutorialStages = 6;
constexpr int32_t kTutorialDays = 3;

using Status = IGameAnalyticsService::ProgressionStatus;

// Looked up on each call and not kept, so a change of the current services takes effect at once.
IGameAnalyticsService& GameAnalytics() {
  return *AnalyticsServices::Current().gameAnalytics;
}

// A number written with at least `digits` digits, the sign before them: 3 -> "003", -3 -> "-003".
std::string Padded(int32_t value, size_t digits) {
  // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart in 32
  // bits. A number longer than the width is kept whole: 1234 with three digits stays "1234".
  std::string text = std::to_string(std::abs(static_cast<int64_t>(value)));
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

// "level_3": one progression level of a stage.
std::string StageLevel(const std::string& progression, int32_t stage) {
  return progression + "_" + std::to_string(stage);
}

bool IsTutorialStage(int32_t stage) {
  return stage >= 1 && stage <= kTutorialStages;
}

// Tutorial stages 1 to 6 are the sub-categories Level01 to Level06.
Custom_SubCategory TutorialLevel(int32_t stage) {
  // Relies on the six enumerators being consecutive: stage 3 is Level01 plus 2. Callers check
  // IsTutorialStage first, as another stage would land outside them.
  return static_cast<Custom_SubCategory>(static_cast<int32_t>(Custom_SubCategory::Level01) + stage - 1);
}

// Day 2 gives "Day02", unlike the unpadded day in FunnelStage.
std::string DayLevel(int32_t day) {
  return "Day" + Padded(day, 2);
}

// Theme 1 with step 4 gives "Theme01-Step04", and step -1 gives "Step-01", since the padding does
// not count the sign.
std::string ThemeStepLevel(int32_t theme, int32_t step) {
  return "Theme" + Padded(theme, 2) + "-Step" + Padded(step, 2);
}

// The middle of the tutorial funnel's design event: "Day2", or "Day2:Step-1_intro" for a step.
std::string FunnelStage(int32_t day, int32_t step, const std::string& stepName) {
  std::string stage = "Day" + std::to_string(day);
  // Step 0 stands for the day as a whole and adds no step part; negative steps do add one.
  if (step != 0) stage += ":Step" + std::to_string(step) + "_" + stepName;
  return stage;
}
}  // namespace

void Analytics::Init() {
  // The class's first use in this program: where its play start begins.
  StampPlayStart();
  auto& services = AnalyticsServices::Current();
  // The build is set before the service starts, so that its session carries the version.
  services.gameAnalytics->ConfigureBuild(engine::Application::Version());
  services.gameAnalytics->Initialize();

  // The flag is saved before the event goes out, so later starts skip this block.
  if (engine::PlayerPrefs::GetInt(kFirstOpenKey, 0) != 1) {
    engine::PlayerPrefs::SetInt(kFirstOpenKey, 1);
    engine::PlayerPrefs::Save();
    EVENT_Custom(Custom_Category::Tutorial, Custom_SubCategory::Firstopen, Custom_OutCome::Start);
  }

  const std::string version = engine::Application::Version();
  // The current version doubles as the default, so a player with nothing stored compares equal and
  // is "NEW", and the version is then stored. Once the app's version differs from the stored one
  // the player is "OLD"; the stored version is left as it was, so it keeps naming the first one.
  if (engine::PlayerPrefs::GetString(kFirstVersionKey, version) == version) {
    services.gameAnalytics->SetCustomDimension01("NEW");
    engine::PlayerPrefs::SetString(kFirstVersionKey, version);
    engine::PlayerPrefs::Save();
  } else {
    services.gameAnalytics->SetCustomDimension01("OLD");
  }
}

// The caller's parameters come first, then the providers' values if asked for, then the user
// properties. Entries are appended without looking for duplicates, so a name used in two of these
// groups appears twice.
void Analytics::SendWithParameters(const std::string& eventName,
                                   IEventAnalyticsService::Parameters parameters, bool withProviders) {
  auto& services = AnalyticsServices::Current();
  // Providers are called at this moment, so their values are those at sending time; they run even
  // if the event is then dropped.
  if (withProviders)
    for (const auto& [name, provider] : _additionalParam) parameters.emplace_back(name, provider());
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

// Goes straight to the event service: no user properties are added and the SDK's readiness is not
// asked.
void Analytics::LogFirebase(const std::string& eventName) {
  AnalyticsServices::Current().eventAnalytics->LogEvent(eventName, {});
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  auto& services = AnalyticsServices::Current();
  if (services.socialSdk->IsInitialized()) services.eventAnalytics->SetUserProperty(key, value);
  // Remembered even when the SDK is not ready, so later events still carry the value as a
  // parameter.
  _userPropertyParam[key] = value;
}

// A second action under the same key replaces the first. The action is kept until Reset, so
// whatever it captures must live that long.
void Analytics::RegistParamAction(const std::string& key, std::function<std::string()> action) {
  _additionalParam[key] = std::move(action);
}

// An event's own name is the key of its once-flag, so it must not match the key of another stored
// value.
bool Analytics::IsSendedEvent(const std::string& eventName) {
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
  // The event id has three parts joined by colons: category, sub-category and outcome. A
  // sub-category that contains a colon, as FunnelStage makes for steps, adds a fourth.
  AnalyticsServices::Current().gameAnalytics->NewDesignEvent(NameOf(category) + ":" + subCategory + ":" +
                                                             NameOf(outcome));
}

void Analytics::StampPlayStart() {
  _playStartTime = engine::Time::TickCount();
}

int32_t Analytics::SecondsSincePlayStart() {
  // Without a stamp, before the first one or after Reset, the time is 0.
  if (!_playStartTime) return 0;
  // Unsigned, so a tick count that wrapped since the start still gives the time between.
  const uint32_t elapsed =
      static_cast<uint32_t>(engine::Time::TickCount()) - static_cast<uint32_t>(*_playStartTime);
  // Ticks are milliseconds and the rest is cut off. A start 296 before the wrap and a reading 704
  // after it give 1000, so 1 second.
  return static_cast<int32_t>(elapsed / 1000);
}

// Reports a stage start to both services and restarts the clock that SendLevelEnd falls back on.
void Analytics::Event_Start(const std::string& progression, int32_t stage, int32_t item_name,
                            int32_t level_type) {
  GameAnalytics().NewProgressionEvent(Status::Start, StageLevel(progression, stage), "", std::nullopt);
  if (IsTutorialStage(stage))
    EVENT_Custom(Custom_Category::Tutorial, TutorialLevel(stage), Custom_OutCome::Start);
  StampPlayStart();
  IEventAnalyticsService::Parameters parameters{{NameOf(FB_PARAM::level_name), Padded(stage, 3)}};
  // Item 0 is a real item and goes out as "000"; only a negative one is left out. A level type has
  // to be above 0 to be sent.
  if (item_name >= 0) parameters.emplace_back(NameOf(FB_PARAM::item_name), Padded(item_name, 3));
  if (level_type > 0) parameters.emplace_back(NameOf(FB_PARAM::level_type), level_type);
  SendWithParameters(NameOf(FB_EVENT::level_start), std::move(parameters));
}

// The success value doubles as the progression event's score. Finishing stage 1 also sends the
// tutorial completion, after the level end.
void Analytics::Event_Complete(const std::string& progression, int32_t stage, int32_t success,
                               int32_t playTime, int32_t fail, int32_t level_type, int32_t click_count) {
  GameAnalytics().NewProgressionEvent(Status::Complete, StageLevel(progression, stage), "", success);
  if (IsTutorialStage(stage))
    EVENT_Custom(Custom_Category::Tutorial, TutorialLevel(stage), Custom_OutCome::End);
  SendLevelEnd(stage, success, playTime, fail, level_type, click_count);
  if (stage == 1) LogFirebase(NameOf(FB_EVENT::tutorial_complete));
}

// A level by day names itself by its day, theme and step: the progression name, the item and the level type
// a caller passes go nowhere.
void Analytics::Event_StartV2(const std::string& /*progression*/, int32_t day, int32_t theme, int32_t step,
                              const std::string& stepName, int32_t /*item_name*/, int32_t /*level_type*/) {
  GameAnalytics().NewProgressionEvent(Status::Start, DayLevel(day), ThemeStepLevel(theme, step),
                                      std::nullopt);
  // Of the first three days, only steps of 0 or below report a start here, while Event_CompleteV2
  // reports an end for any step of those days.
  if (day <= kTutorialDays && step <= 0)
    EVENT_Custom(Custom_Category::Tutorial, FunnelStage(day, step, stepName), Custom_OutCome::Start);
  SendWithParameters(NameOf(FB_EVENT::level_start), {{NameOf(FB_PARAM::level_name), Padded(day, 3)}});
  StampPlayStart();
}

void Analytics::Event_CompleteV2(const std::string& /*progression*/, int32_t day, int32_t theme, int32_t step,
                                 const std::string& stepName, int32_t success, bool isDayComplete,
                                 int32_t playTime, int32_t fail, int32_t level_type) {
  GameAnalytics().NewProgressionEvent(Status::Complete, DayLevel(day), ThemeStepLevel(theme, step),
                                      std::nullopt);
  if (day <= kTutorialDays)
    EVENT_Custom(Custom_Category::Tutorial, FunnelStage(day, step, stepName), Custom_OutCome::End);
  // Steps within a day stop here; the level end and the tutorial completion go out only with the
  // call that completes the day.
  if (!isDayComplete) return;
  // Days have no click count, and the 0 passed here keeps that parameter out of the event.
  SendLevelEnd(day, success, playTime, fail, level_type, 0);
  if (day == 1) LogFirebase(NameOf(FB_EVENT::tutorial_complete));
}

void Analytics::SendLevelEnd(int32_t level, int32_t success, int32_t playTime, int32_t fail,
                             int32_t level_type, int32_t click_count) {
  IEventAnalyticsService::Parameters parameters{
      {NameOf(FB_PARAM::level_name), Padded(level, 3)},
      {NameOf(FB_PARAM::success), success},
      {NameOf(FB_PARAM::timespent), playTime != 0 ? playTime : SecondsSincePlayStart()}};
  // Zero fails is a result worth sending, so only a negative value leaves it out; level type and
  // click count are left out at 0 as well.
  if (fail >= 0) parameters.emplace_back(NameOf(FB_PARAM::fail), fail);
  if (level_type > 0) parameters.emplace_back(NameOf(FB_PARAM::level_type), level_type);
  if (click_count > 0) parameters.emplace_back(NameOf(FB_PARAM::click_count), click_count);
  SendWithParameters(NameOf(FB_EVENT::level_end), std::move(parameters));
}

void Analytics::Event_Fail(const std::string& progression, int32_t stage, int32_t score) {
  GameAnalytics().NewProgressionEvent(Status::Fail, StageLevel(progression, stage), "", score);
}

// Reported to the event service only, with the providers' current values.
void Analytics::Event_Upgrade(const std::string& name, int32_t level) {
  SendWithParameters(NameOf(FB_EVENT::skill_upgrade),
                     {{NameOf(FB_PARAM::skill_name), name}, {NameOf(FB_PARAM::skill_level), level}},
                     /*withProviders=*/true);
}

void Analytics::Event_GetCoin(const std::string& currency, int32_t amount, const std::string& itemType,
                              const std::string& placement) {
  SendCoinEvent(IGameAnalyticsService::ResourceFlow::Source, FB_EVENT::earn_virtual_currency, currency,
                amount, itemType, placement);
}

void Analytics::Event_UseCoin(const std::string& currency, int32_t amount, const std::string& itemType,
                              const std::string& placement) {
  SendCoinEvent(IGameAnalyticsService::ResourceFlow::Sink, FB_EVENT::spend_virtual_currency, currency, amount,
                itemType, placement);
}

// Sends one coin movement to both services. The amount goes out as given; the flow at one service
// and the event name at the other tell earning from spending.
void Analytics::SendCoinEvent(IGameAnalyticsService::ResourceFlow flow, FB_EVENT event,
                              const std::string& currency, int32_t amount, const std::string& itemType,
                              const std::string& placement) {
  GameAnalytics().NewResourceEvent(flow, currency, amount, itemType, placement);
  SendWithParameters(NameOf(event),
                     {{NameOf(FB_PARAM::placement), placement},
                      {NameOf(FB_PARAM::Virtual_currency_name), currency},
                      {NameOf(FB_PARAM::item_name), itemType},
                      {NameOf(FB_PARAM::value), amount}},
                     /*withProviders=*/true);
}

// Does not use SendAdEvent because a rewarded ad also carries is_first, sent as the number 1 or 0.
void Analytics::EVENT_AdReward(Ad_Action action, const std::string& placement, bool isFirst) {
  GameAnalytics().NewAdEvent(action, AD_TYPE::reward_video, SDK_NAME, placement);
  SendWithParameters(NameOf(FB_EVENT::ad_rewarded),
                     {{NameOf(FB_PARAM::placement), placement},
                      {NameOf(FB_PARAM::action), NameOf(action)},
                      {NameOf(FB_PARAM::is_first), isFirst ? 1 : 0}},
                     /*withProviders=*/true);
}

void Analytics::EVENT_AdInterstitial(Ad_Action action, const std::string& placement) {
  GameAnalytics().NewAdEvent(action, AD_TYPE::interstitial, SDK_NAME, placement);
  SendAdEvent(FB_EVENT::ad_interstitial, action, placement);
}

// An app-open ad has no kind of its own at the game-analytics service, so only the event goes out.
void Analytics::EVENT_AdOpen(Ad_Action action, const std::string& placement) {
  SendAdEvent(FB_EVENT::ad_open, action, placement);
}

// Shared by interstitial and app-open ads, which differ only in the event name here.
void Analytics::SendAdEvent(FB_EVENT event, Ad_Action action, const std::string& placement) {
  SendWithParameters(NameOf(event),
                     {{NameOf(FB_PARAM::placement), placement}, {NameOf(FB_PARAM::action), NameOf(action)}},
                     /*withProviders=*/true);
}

// The raised count is saved before sending, so an impression is counted even when its event is
// dropped. The first call for a key sends and returns 1.
int32_t Analytics::SendImpression(const char* counterKey, FB_EVENT event) {
  const int32_t count = engine::PlayerPrefs::GetInt(counterKey, 0) + 1;
  engine::PlayerPrefs::SetInt(counterKey, count);
  engine::PlayerPrefs::Save();
  SendWithParameters(NameOf(event), {{NameOf(FB_PARAM::count), count}});
  return count;
}

void Analytics::EVENT_IsImpression() {
  SendImpression(kInterstitialImpressionsKey, FB_EVENT::ad_interstital_end);
}

void Analytics::EVENT_RvImpression() {
  SendImpression(kRewardedImpressionsKey, FB_EVENT::ad_rewarded_end);
}

void Analytics::EVENT_AdImpression() {
  constexpr int32_t kMilestone = 10;
  constexpr int32_t kLastMilestone = 100;
  const int32_t count = SendImpression(kAdImpressionsKey, FB_EVENT::ad_impression_end);
  ISocialPlatformSdk& sdk = *AnalyticsServices::Current().socialSdk;
  sdk.LogAppEvent("AdImpression");
  // Impressions 10, 20 and so on up to 100 send a second event, such as "AdImpression_10"; number
  // 110 sends only the plain one.
  if (count % kMilestone == 0 && count <= kLastMilestone)
    sdk.LogAppEvent("AdImpression_" + std::to_string(count));
}

void Analytics::EVENT_MobileNotification(Event_Action action, Noti_Placement placement) {
  SendWithParameters(
      NameOf(FB_EVENT::notification),
      {{NameOf(FB_PARAM::placement), NameOf(placement)}, {NameOf(FB_PARAM::action), NameOf(action)}},
      /*withProviders=*/true);
}

void Analytics::EVENT_VisitShop() {
  LogFirebase(NameOf(FB_EVENT::visit_shop));
}

void Analytics::EVENT_VisitShop01() {
  EVENT_Custom(Custom_Category::Normal, Custom_SubCategory::VisitShop01, Custom_OutCome::Start);
  EVENT_VisitShop();
}

void Analytics::EVENT_VisitShop02() {
  EVENT_Custom(Custom_Category::Normal, Custom_SubCategory::VisitShop02, Custom_OutCome::Start);
  EVENT_VisitShop();
}

// An upgrade visit has its own design event but counts as a shop visit at the event service.
void Analytics::EVENT_VisitUpgrade() {
  EVENT_Custom(Custom_Category::Normal, Custom_SubCategory::Upgrade, Custom_OutCome::Start);
  EVENT_VisitShop();
}

void Analytics::EVENT_BuyShop01() {
  EVENT_Custom(Custom_Category::Normal, Custom_SubCategory::VisitShop01, Custom_OutCome::Buy);
}

void Analytics::EVENT_BuyShop02() {
  EVENT_Custom(Custom_Category::Normal, Custom_SubCategory::VisitShop02, Custom_OutCome::Buy);
}

void Analytics::EVENT_BuyUpgrade() {
  EVENT_Custom(Custom_Category::Normal, Custom_SubCategory::Upgrade, Custom_OutCome::Buy);
}

void Analytics::EVENT_FirstTap() {
  // The flag is stored before the events go out, so any later tap, in this run or another, ends
  // here.
  if (IsSendedEvent(kFirstTapKey)) return;
  SetSendedEvent(kFirstTapKey);
  EVENT_Custom(Custom_Category::Tutorial, Custom_SubCategory::Firstopen, Custom_OutCome::Start);
  LogFirebase(kFirstTapKey);
}

// Steps 1 to 3 are the sub-categories Newunlock01 to Newunlock03; other steps send nothing.
void Analytics::EVENT_NewUnlock(int32_t step) {
  if (step < 1 || step > kNewUnlockSteps) return;
  // Needs the three enumerators to be consecutive: step 2 is Newunlock01 plus 1.
  const auto subCategory =
      static_cast<Custom_SubCategory>(static_cast<int32_t>(Custom_SubCategory::Newunlock01) + step - 1);
  EVENT_Custom(Custom_Category::Tutorial, subCategory, Custom_OutCome::Open);
}

// Shades have no enumerators, so the sub-category is built as text: order 4 gives "Shade_4", with
// no check of the range.
void Analytics::EVENT_StartShade(int32_t order) {
  EVENT_Custom(Custom_Category::Tutorial, "Shade_" + std::to_string(order), Custom_OutCome::Start);
}

void Analytics::EVENT_EndShade(int32_t order) {
  EVENT_Custom(Custom_Category::Tutorial, "Shade_" + std::to_string(order), Custom_OutCome::End);
}

// Clears only what is held in memory; the stored flags and counters stay, so once-only events are
// not sent again. Until the next stamp the measured play time is 0.
void Analytics::Reset() {
  _additionalParam.clear();
  _userPropertyParam.clear();
  _playStartTime.reset();
}
