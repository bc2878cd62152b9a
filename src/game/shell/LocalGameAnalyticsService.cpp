/*
 * Turns each game-analytics call into one entry of the analytics journal, under a shared service
 * name. Enum values are written as words and event details as JSON parameters. No call here
 * depends on an earlier one, and the custom dimension is the only state kept.
 */
#include "game/shell/LocalGameAnalyticsService.h"

#include "game/shell/AnalyticsJournal.h"

namespace {
constexpr const char* kService = "game_analytics";

const char* StatusName(IGameAnalyticsService::ProgressionStatus status) {
  switch (status) {
    case IGameAnalyticsService::ProgressionStatus::Start:
      return "Start";
    case IGameAnalyticsService::ProgressionStatus::Complete:
      return "Complete";
    case IGameAnalyticsService::ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached just for a number outside the enum, such as one from a cast, so the caller still gets
  // a text and not null.
  return "Undefined";
}
}  // namespace

void LocalGameAnalyticsService::ConfigureBuild(const std::string& build) {
  AnalyticsJournal::Write(kService, "configure_build", build);
}

void LocalGameAnalyticsService::Initialize() {
  AnalyticsJournal::Write(kService, "initialize", "");
}

void LocalGameAnalyticsService::NewDesignEvent(const std::string& eventId) {
  AnalyticsJournal::Write(kService, "design_event", eventId);
}

// {"call":"progression_event","name":"Complete","params":{"progression01":"level_3","score":2}}
void LocalGameAnalyticsService::NewProgressionEvent(ProgressionStatus status,
                                                    const std::string& progression01,
                                                    const std::string& progression02,
                                                    std::optional<int32_t> score) {
  // ordered_json keeps the order of insertion, so the entry lists progression01, progression02 and
  // score in that order.
  nlohmann::ordered_json params = {{"progression01", progression01}};
  if (!progression02.empty()) params["progression02"] = progression02;
  // Tests whether a score is present, not its value, so a score of 0 is still written.
  if (score) params["score"] = *score;
  AnalyticsJournal::Write(kService, "progression_event", StatusName(status), params);
}

// {"call":"resource_event","name":"Sink","params":{"currency":"cash","amount":250,...}}
void LocalGameAnalyticsService::NewResourceEvent(ResourceFlow flow, const std::string& currency,
                                                 int32_t amount, const std::string& itemType,
                                                 const std::string& itemId) {
  // The direction is told by the name alone; the amount is written as given, with no sign change
  // for a sink.
  AnalyticsJournal::Write(
      kService, "resource_event", flow == ResourceFlow::Source ? "Source" : "Sink",
      {{"currency", currency}, {"amount", amount}, {"item_type", itemType}, {"item_id", itemId}});
}

// {"call":"ad_event","name":"rewarded","params":{"ad_type":"reward_video","sdk_name":"ironsource",...}}
void LocalGameAnalyticsService::NewAdEvent(Ad_Action action, AD_TYPE type, const std::string& sdkName,
                                           const std::string& placement) {
  AnalyticsJournal::Write(kService, "ad_event", NameOf(action),
                          {{"ad_type", NameOf(type)}, {"sdk_name", sdkName}, {"placement", placement}});
}

void LocalGameAnalyticsService::SetCustomDimension01(const std::string& value) {
  // Holds the latest value, while the journal gets an entry for every call, repeated values
  // included.
  _customDimension01 = value;
  AnalyticsJournal::Write(kService, "custom_dimension_01", value);
}
