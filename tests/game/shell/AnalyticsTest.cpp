/*
 * Drives the static Analytics calls against a temporary data directory and checks the lines they
 * leave in its analytics.jsonl. The fixture resets App's process state and redirects the data
 * directory before a test and undoes both afterwards, so neither sent events nor user properties
 * carry over. One test compares raw text, where the order of parameters counts; the other parses
 * the lines and looks at names alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "game/shell/Analytics.h"
#include "game/shell/AnalyticsServices.h"
#include "game/shell/App.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

class AnalyticsTest : public testing::Test {
 protected:
  void SetUp() override {
    App::ResetProcessState();
    engine::Application::SetDataDir(_dir.path());
  }
  void TearDown() override {
    engine::Application::SetDataDir({});
    App::ResetProcessState();
  }
  // The journal's lines of event-analytics calls, as written (their parameters in order).
  std::vector<std::string> EventLines() const {
    std::vector<std::string> lines;
    std::ifstream file(_dir.path() / "analytics.jsonl");
    // Lines are cut at their "call" key, so whatever the journal writes before it has no part in
    // the comparison.
    for (std::string line; std::getline(file, line);)
      if (line.find("\"service\":\"event_analytics\"") != std::string::npos)
        lines.push_back(line.substr(line.find("\"call\"")));
    return lines;
  }
  engine::ScopedTempDir _dir;
};

TEST_F(AnalyticsTest, EventsWithParametersWaitForTheSocialSdkAndCarryTheUserPropertiesAfterTheirOwn) {
  Analytics::SetUserProperty("ab_group", "B");  // before the SDK: kept, not sent to the service
  Analytics::LogFirebase("invalid_ver", FB_PARAM::version, "1.4.1");
  Analytics::LogFirebase("prompt_ratings");
  EXPECT_EQ(EventLines(),
            std::vector<std::string>{"\"call\":\"log_event\",\"name\":\"prompt_ratings\",\"params\":{}}"})
      << "before the SDK only events without parameters go out";

  AnalyticsServices::Current().socialSdk->Init(nullptr);
  // The same event was logged before Init, yet the list below holds it once: the early call is not
  // sent later. The line carries ab_group "B", though that value never got a set_user_property
  // line of its own.
  Analytics::LogFirebase("invalid_ver", FB_PARAM::version, "1.4.1");
  Analytics::SetUserProperty("ab_group", "C");
  Analytics::SetUserProperty("cohort", "7");
  Analytics::LogFirebase("level_start", FB_PARAM::level_name, 3);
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
  // A sub-category may be free text with a colon in it. It is joined unchanged, so this name has
  // four parts instead of three.
  Analytics::EVENT_Custom(Custom_Category::Tutorial, "Day1:Step2_intro", Custom_OutCome::End);
  std::vector<std::string> names;
  std::ifstream file(_dir.path() / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line)["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Normal:VisitShop02:Buy", "Tutorial:Day1:Step2_intro:End"}));
}

}  // namespace
