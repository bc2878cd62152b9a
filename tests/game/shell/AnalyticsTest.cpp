/*
 * Calls the analytics functions and compares what they leave in a journal file, one JSON object
 * per line, with the exact calls each service should get. The fixture points the application at a
 * temporary data directory and resets the process-wide state around each test, because the
 * analytics functions are static and remember properties, counters and whether the social SDK is
 * up. Events with parameters reach the journal only after that SDK's Init, so tests that need them
 * call it first. Most checks compare text, so the order of parameters counts as well as their
 * values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "game/shell/Analytics.h"
#include "game/shell/AnalyticsServices.h"
#include "game/shell/App.h"
#include "tests/engine/ScopedTempDir.h"
#include "tests/support/TestWorld.h"

namespace {

class AnalyticsTest : public testing::Test {
 protected:
  // State left by an earlier test is dropped before the new directory is set, so nothing from that
  // test can end up in this journal.
  void SetUp() override {
    App::ResetProcessState();
    engine::Application::SetDataDir(_dir.path());
  }
  void TearDown() override {
    // The directory is unset while it still exists; the member that owns it is destroyed after
    // TearDown.
    engine::Application::SetDataDir({});
    App::ResetProcessState();
  }
  // The journal's lines of event-analytics calls, as written (their parameters in order).
  std::vector<std::string> EventLines() const {
    std::vector<std::string> lines;
    // A journal that does not exist yet simply gives no lines, so a test may ask before anything
    // was sent.
    std::ifstream file(_dir.path() / "analytics.jsonl");
    // Keeps lines of one service and cuts off what precedes the call name. The rest stays raw
    // text, which keeps the order of parameters and the difference between 3 and "3" visible.
    for (std::string line; std::getline(file, line);)
      if (line.find("\"service\":\"event_analytics\"") != std::string::npos)
        lines.push_back(line.substr(line.find("\"call\"")));
    return lines;
  }
  engine::ScopedTempDir _dir;
};

TEST_F(AnalyticsTest, EventsWithParametersWaitForTheSocialSdkAndCarryTheUserPropertiesAfterTheirOwn) {
  Analytics::SetUserProperty("ab_group", "B");  // before the SDK: kept, not sent to the service
  // Dropped, not queued: after Init the journal holds one invalid_ver, and that comes from the
  // second call below.
  Analytics::LogFirebase("invalid_ver", FB_PARAM::version, "1.4.1");
  Analytics::LogFirebase("prompt_ratings");
  EXPECT_EQ(EventLines(),
            std::vector<std::string>{"\"call\":\"log_event\",\"name\":\"prompt_ratings\",\"params\":{}}"})
      << "before the SDK only events without parameters go out";

  AnalyticsServices::Current().socialSdk->Init(nullptr);
  Analytics::LogFirebase("invalid_ver", FB_PARAM::version, "1.4.1");
  // Replaces B, and now that the SDK is up the change is also sent as a call of its own. Events
  // logged from here on carry C.
  Analytics::SetUserProperty("ab_group", "C");
  Analytics::SetUserProperty("cohort", "7");
  Analytics::LogFirebase("level_start", FB_PARAM::level_name, 3);
  // The whole journal is compared, so an extra or repeated call fails too. The value B set before
  // Init appears only as a parameter of invalid_ver, never as a set_user_property call.
  EXPECT_EQ(
      EventLines(),
      (std::vector<std::string>{
          "\"call\":\"log_event\",\"name\":\"prompt_ratings\",\"params\":{}}",
          "\"call\":\"log_event\",\"name\":\"invalid_ver\",\"params\":{\"version\":\"1.4.1\",\"ab_group\":"
          "\"B\"}}",
          "\"call\":\"set_user_property\",\"name\":\"ab_group\",\"params\":{\"value\":\"C\"}}",
          "\"call\":\"set_user_property\",\"name\":\"cohort\",\"params\":{\"value\":\"7\"}}",
          "\"call\":\"log_event\",\"name\":\"level_start\",\"params\":{\"level_name\":3,\"ab_group\":\"C\","
          "\"cohort\":\"7\"}}"}));
}

TEST_F(AnalyticsTest, DesignEventsJoinCategorySubCategoryAndOutcome) {
  Analytics::EVENT_Custom(Custom_Category::Normal, Custom_SubCategory::VisitShop02, Custom_OutCome::Buy);
  // A subcategory given as text is inserted as it is, so its own colon adds one more level to the
  // name: Tutorial, Day1, Step2_intro, End.
  Analytics::EVENT_Custom(Custom_Category::Tutorial, "Day1:Step2_intro", Custom_OutCome::End);
  std::vector<std::string> names;
  std::ifstream file(_dir.path() / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line)["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Normal:VisitShop02:Buy", "Tutorial:Day1:Step2_intro:End"}));
}

// Every call the journal holds, as "service call name {params}", parameters in the order they were sent.
std::vector<std::string> JournalCalls(const std::filesystem::path& dataDir) {
  std::vector<std::string> calls;
  std::ifstream file(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    // The ordered variant keeps keys as they stand in the file; the plain json type would sort
    // them and hide a wrong order of parameters.
    const auto call = nlohmann::ordered_json::parse(line);
    calls.push_back(call["service"].get<std::string>() + " " + call["call"].get<std::string>() + " " +
                    call["name"].get<std::string>() + " " + call["params"].dump());
  }
  return calls;
}

// The shell's catalogue, as its games would call it: what reaches each service, in order. The user property
// "ab" goes with every event with parameters; the provider "hotel" only with those that take extras.
TEST_F(AnalyticsTest, TheCatalogueSendsEachEventToItsServicesWithItsParametersInOrder) {
  testing_support::TestWorld world;  // the tick count the play time is measured by
  int32_t now = 1000;
  // The clock reads the local by reference, so a case moves time forward just by changing it.
  engine::Time::SetTickClock([&now] { return now; });
  // Impression counts are kept in the prefs, so these are opened in the temporary directory and
  // closed again at the end of the test.
  engine::PlayerPrefs::Open(_dir.path());
  // Without this, the events with parameters would be missing from nearly every case.
  AnalyticsServices::Current().socialSdk->Init(nullptr);
  Analytics::SetUserProperty("ab", "B");
  // Adds a hotel parameter with the text 2, placed after an event's own parameters and before the
  // user property.
  Analytics::RegistParamAction("hotel", [] { return std::string("2"); });

  const std::string ga = "game_analytics ";
  const std::string ea = "event_analytics log_event ";
  // A case holds a sender and the full list of calls it must cause, across all services and in the
  // order they are written.
  struct Case {
    const char* what;
    std::function<void()> send;
    std::vector<std::string> calls;
  };
  // The cases share one process state and run in this order. The end of level 1 is timed from the
  // start sent in the case before it, and taps and impressions count on from earlier calls.
  // Optional values show up only when given: a start with item 5 sends 005, one with -1 sends no
  // item, and a level type of 0 is left out. A fail count of -1 is left out too, but 0 is sent.
  const std::vector<Case> cases = {
      {"a level start",
       [] { Analytics::Event_Start("level", 7, 5, 2); },
       {ga + "progression_event Start {\"progression01\":\"level_7\"}",
        ea + "level_start {\"level_name\":\"007\",\"item_name\":\"005\",\"level_type\":2,\"ab\":\"B\"}"}},
      {"a tutorial stage's start, without item or level type",
       [] { Analytics::Event_Start("level", 1, -1, 0); },
       {ga + "progression_event Start {\"progression01\":\"level_1\"}",
        ga + "design_event Tutorial:Level01:Start {}",
        ea + "level_start {\"level_name\":\"001\",\"ab\":\"B\"}"}},
      {"its end 42.5 s later, without a play time, ends the tutorial",
       [&now] {
         // Moves the clock from 1000 to 43500 ticks. The end passes 0 as its play time, so the
         // time since the start is used: 42500 ms, reported as 42 whole seconds.
         now += 42500;
         Analytics::Event_Complete("level", 1, 1, 0, -1, 0, 0);
       },
       {ga + "progression_event Complete {\"progression01\":\"level_1\",\"score\":1}",
        ga + "design_event Tutorial:Level01:End {}",
        ea + "level_end {\"level_name\":\"001\",\"success\":1,\"timespent\":42,\"ab\":\"B\"}",
        ea + "tutorial_complete {}"}},
      {"a later level's end with all it can tell",
       [] { Analytics::Event_Complete("level", 7, 3, 90, 2, 1, 12); },
       {ga + "progression_event Complete {\"progression01\":\"level_7\",\"score\":3}",
        ea + "level_end {\"level_name\":\"007\",\"success\":3,\"timespent\":90,\"fail\":2,\"level_type\":1,"
             "\"click_count\":12,\"ab\":\"B\"}"}},
      {"a failed level",
       [] { Analytics::Event_Fail("level", 4, 20); },
       {ga + "progression_event Fail {\"progression01\":\"level_4\",\"score\":20}"}},
      {"a tutorial day's start before its steps",
       [] { Analytics::Event_StartV2("level", 2, 1, -1, "intro", 5, 2); },
       {ga + "progression_event Start {\"progression01\":\"Day02\",\"progression02\":\"Theme01-Step-01\"}",
        ga + "design_event Tutorial:Day2:Step-1_intro:Start {}",
        ea + "level_start {\"level_name\":\"002\",\"ab\":\"B\"}"}},
      {"a step of a tutorial day and a day past the tutorial start without a funnel event",
       [] {
         // Day and step are padded to two digits, giving Day01 and Theme01-Step02. Neither call
         // adds a Tutorial design event; the case before, with step -1 on day 2, does.
         Analytics::Event_StartV2("level", 1, 1, 2, "shop", -1, 0);
         Analytics::Event_StartV2("level", 4, 3, 0, "", -1, 0);
       },
       {ga + "progression_event Start {\"progression01\":\"Day01\",\"progression02\":\"Theme01-Step02\"}",
        ea + "level_start {\"level_name\":\"001\",\"ab\":\"B\"}",
        ga + "progression_event Start {\"progression01\":\"Day04\",\"progression02\":\"Theme03-Step00\"}",
        ea + "level_start {\"level_name\":\"004\",\"ab\":\"B\"}"}},
      {"a step done while its day goes on",
       [] { Analytics::Event_CompleteV2("level", 1, 1, 2, "shop", 1, false, 0, -1, 0); },
       {ga + "progression_event Complete {\"progression01\":\"Day01\",\"progression02\":\"Theme01-Step02\"}",
        ga + "design_event Tutorial:Day1:Step2_shop:End {}"}},
      {"the first day done ends the tutorial",
       [] { Analytics::Event_CompleteV2("level", 1, 1, 0, "", 1, true, 30, 0, 3); },
       {ga + "progression_event Complete {\"progression01\":\"Day01\",\"progression02\":\"Theme01-Step00\"}",
        ga + "design_event Tutorial:Day1:End {}",
        ea + "level_end {\"level_name\":\"001\",\"success\":1,\"timespent\":30,\"fail\":0,\"level_type\":3,"
             "\"ab\":\"B\"}",
        ea + "tutorial_complete {}"}},
      {"an upgrade, and cash earned and spent",
       [] {
         // An upgrade goes to the event service alone, while earning and spending cash each go to
         // both.
         Analytics::Event_Upgrade("reception", 3);
         // The two services get the same facts under different names: the id Hotel2Room1 is
         // item_id for one and placement for the other, where it also comes first.
         Analytics::Event_GetCoin("cash", 40, "pile", "Hotel2Room1");
         Analytics::Event_UseCoin("cash", 250, "area", "Hotel2Area2");
       },
       {ea + "skill_upgrade {\"skill_name\":\"reception\",\"skill_level\":3,\"hotel\":\"2\",\"ab\":\"B\"}",
        ga + "resource_event Source {\"currency\":\"cash\",\"amount\":40,\"item_type\":\"pile\",\"item_id\":"
             "\"Hotel2Room1\"}",
        ea + "earn_virtual_currency {\"placement\":\"Hotel2Room1\",\"Virtual_currency_name\":\"cash\","
             "\"item_name\":\"pile\",\"value\":40,\"hotel\":\"2\",\"ab\":\"B\"}",
        ga + "resource_event Sink {\"currency\":\"cash\",\"amount\":250,\"item_type\":\"area\",\"item_id\":"
             "\"Hotel2Area2\"}",
        ea + "spend_virtual_currency {\"placement\":\"Hotel2Area2\",\"Virtual_currency_name\":\"cash\","
             "\"item_name\":\"area\",\"value\":250,\"hotel\":\"2\",\"ab\":\"B\"}"}},
      {"a rewarded video",
       [] { Analytics::EVENT_AdReward(Ad_Action::rewarded, "double_cash", true); },
       {ga + "ad_event rewarded {\"ad_type\":\"reward_video\",\"sdk_name\":\"ironsource\",\"placement\":"
             "\"double_cash\"}",
        ea + "ad_rewarded {\"placement\":\"double_cash\",\"action\":\"rewarded\",\"is_first\":1,\"hotel\":"
             "\"2\",\"ab\":\"B\"}"}},
      {"an interstitial and an app-open ad, which only the event service hears of",
       [] {
         // The interstitial is reported to both services; only the app-open ad below goes to the
         // event service alone.
         Analytics::EVENT_AdInterstitial(Ad_Action::shown, "level_end");
         Analytics::EVENT_AdOpen(Ad_Action::fail_show, "launch");
       },
       {ga + "ad_event shown {\"ad_type\":\"interstitial\",\"sdk_name\":\"ironsource\",\"placement\":"
             "\"level_end\"}",
        ea + "ad_interstitial {\"placement\":\"level_end\",\"action\":\"shown\",\"hotel\":\"2\",\"ab\":"
             "\"B\"}",
        ea + "ad_open {\"placement\":\"launch\",\"action\":\"fail_show\",\"hotel\":\"2\",\"ab\":\"B\"}"}},
      {"impressions, each kind counted on its own",
       [] {
         // Two interstitials count 1 and 2, and the rewarded video then starts at 1, so the
         // counters are separate.
         Analytics::EVENT_IsImpression();
         Analytics::EVENT_IsImpression();
         Analytics::EVENT_RvImpression();
       },
       {ea + "ad_interstital_end {\"count\":1,\"ab\":\"B\"}",
        ea + "ad_interstital_end {\"count\":2,\"ab\":\"B\"}",
        ea + "ad_rewarded_end {\"count\":1,\"ab\":\"B\"}"}},
      {"the tenth ad impression is a milestone, the hundred-and-tenth no longer",
       [] {
         // The stored count is set to 9 so that the next impression is number 10, which sends the
         // extra AdImpression_10. From 109 the next is 110, which gets the plain calls only.
         engine::PlayerPrefs::SetInt("AdImpressionCount", 9);
         Analytics::EVENT_AdImpression();
         engine::PlayerPrefs::SetInt("AdImpressionCount", 109);
         Analytics::EVENT_AdImpression();
       },
       {ea + "ad_impression_end {\"count\":10,\"ab\":\"B\"}", "social_sdk log_app_event AdImpression {}",
        "social_sdk log_app_event AdImpression_10 {}", ea + "ad_impression_end {\"count\":110,\"ab\":\"B\"}",
        "social_sdk log_app_event AdImpression {}"}},
      {"a notification prompt answered",
       [] { Analytics::EVENT_MobileNotification(Event_Action::accept, Noti_Placement::ios); },
       {ea + "notification {\"placement\":\"ios\",\"action\":\"accept\",\"hotel\":\"2\",\"ab\":\"B\"}"}},
      {"the shops: visits go to both services, purchases to the game-analytics one",
       [] {
         // Four visits give four visit_shop events, but the first has no design event, so only
         // three Start events go with them. The three purchases send a Buy design event each and
         // nothing to the event service.
         Analytics::EVENT_VisitShop();
         Analytics::EVENT_VisitShop01();
         Analytics::EVENT_VisitShop02();
         Analytics::EVENT_VisitUpgrade();
         Analytics::EVENT_BuyShop01();
         Analytics::EVENT_BuyShop02();
         Analytics::EVENT_BuyUpgrade();
       },
       {ea + "visit_shop {}", ga + "design_event Normal:VisitShop01:Start {}", ea + "visit_shop {}",
        ga + "design_event Normal:VisitShop02:Start {}", ea + "visit_shop {}",
        ga + "design_event Normal:Upgrade:Start {}", ea + "visit_shop {}",
        ga + "design_event Normal:VisitShop01:Buy {}", ga + "design_event Normal:VisitShop02:Buy {}",
        ga + "design_event Normal:Upgrade:Buy {}"}},
      {"the tutorial's first tap once, its unlocks 1 to 3 and its shades",
       [] {
         // The second tap leaves no trace. Unlock 3 becomes Newunlock03 and unlock 4 sends
         // nothing, while the shade's number is written without padding.
         Analytics::EVENT_FirstTap();
         Analytics::EVENT_FirstTap();
         Analytics::EVENT_NewUnlock(3);
         Analytics::EVENT_NewUnlock(4);
         Analytics::EVENT_StartShade(2);
         Analytics::EVENT_EndShade(2);
       },
       {ga + "design_event Tutorial:Firstopen:Start {}", ea + "f_first_tap {}",
        ga + "design_event Tutorial:Newunlock03:Open {}", ga + "design_event Tutorial:Shade_2:Start {}",
        ga + "design_event Tutorial:Shade_2:End {}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The journal only grows, so the number of calls before the case marks where its own begin.
    // With 5 calls before and 7 after, the last 2 are compared.
    const size_t before = JournalCalls(_dir.path()).size();
    c.send();
    const std::vector<std::string> calls = JournalCalls(_dir.path());
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()),
              c.calls);
  }
  // Closed while the directory still exists, since the fixture removes it only after the test.
  engine::PlayerPrefs::Close();
}

}  // namespace
