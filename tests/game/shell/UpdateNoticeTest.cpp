#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/shell/InappReview.h"
#include "game/shell/UpdateNotifyHelper.h"
#include "game/shell/UpdateNotifyPopupView.h"
#include "support/GameHarness.h"
#include "tests/game/shell/ShellContent.h"

namespace {

using testing_support::CountAnalytics;
using testing_support::GameHarness;
using testing_support::ShellBuild;
using testing_support::ShellContent;

TEST(UpdateNotice, ThePopupShowsOnceAtATimeAndPassesOnThePlayersAnswer) {
  GameHarness game;  // the shipped content: its settings name the popup's template
  game.Boot();
  game.RunFrames(2);
  std::vector<EResult> answers;
  UpdateNotifyHelper::ShowPopup([&answers](EResult result) { answers.push_back(result); });
  game.RunFrames(1);
  auto* view = game.Find<UpdateNotifyPopupView>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsShown());
  EXPECT_TRUE(UpdateNotifyHelper::IsVisiblePopup());

  UpdateNotifyHelper::ShowPopup([&answers](EResult result) { answers.push_back(result); });
  EXPECT_EQ(answers, std::vector<EResult>{EResult::NotNow})
      << "a second notice while one is up: not now, at once";

  game.Click(game.NodeAt("UpdateNotifyPopup/Panel/Box/Update"));
  EXPECT_EQ(answers, (std::vector<EResult>{EResult::NotNow, EResult::Update}));
  EXPECT_FALSE(view->IsShown());
  EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());

  UpdateNotifyHelper::ShowPopup([&answers](EResult result) { answers.push_back(result); });
  EXPECT_EQ(game.Find<UpdateNotifyPopupView>(), view) << "the view is built once";
  EXPECT_TRUE(view->IsShown());
  game.Click(game.NodeAt("UpdateNotifyPopup/Panel/Box/NotNow"));
  EXPECT_EQ(answers.back(), EResult::NotNow);

  UpdateNotifyHelper::ShowPopup([&answers](EResult result) { answers.push_back(result); });
  UpdateNotifyHelper::HidePopup();
  EXPECT_FALSE(view->IsShown());
  EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
  EXPECT_EQ(answers.size(), 3u) << "hiding it gives no answer";
}

struct BrokenSetup {
  const char* name;
  std::optional<nlohmann::json> settings;  // none: no settings file
  std::optional<nlohmann::json> popupTemplate;
  const char* error;
};

class UpdateNoticeFailure : public testing::TestWithParam<BrokenSetup> {};

TEST_P(UpdateNoticeFailure, AViewThatCannotBeHadLogsWhyAndAnswersNotNow) {
  const BrokenSetup& setup = GetParam();
  ShellContent content(ShellBuild{"1.0.0", false, "", "gk"});
  std::filesystem::create_directories(content.root() / "templates");
  if (setup.settings) content.Write("Pellucor/UpdateNotifySettings.json", *setup.settings);
  if (setup.popupTemplate) content.Write("templates/popup.json", *setup.popupTemplate);
  GameHarness::Options options;
  options.contentRoot = content.root();
  GameHarness game(options);
  game.Boot();
  game.RunFrames(1);

  std::vector<EResult> answers;
  UpdateNotifyHelper::ShowPopup([&answers](EResult result) { answers.push_back(result); });
  EXPECT_EQ(answers, std::vector<EResult>{EResult::NotNow});
  EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
  EXPECT_EQ(game.LogLines(engine::LogType::Error), std::vector<std::string>{setup.error});
  game.RunFrames(1);
  EXPECT_EQ(game.Find<UpdateNotifyPopupView>(), nullptr);
}

const nlohmann::json kPopupSettings = {{"_viewPrefabPath", "templates/popup.json"}};

INSTANTIATE_TEST_SUITE_P(
    Shell, UpdateNoticeFailure,
    testing::Values(
        BrokenSetup{"NoSettings", std::nullopt, std::nullopt,
                    "[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다."},
        BrokenSetup{"NoTemplatePath", nlohmann::json::object(), std::nullopt,
                    "[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다."},
        BrokenSetup{
            "MissingTemplate", kPopupSettings, std::nullopt,
            "[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : templates/popup.json"},
        BrokenSetup{"TemplateThatCannotBeBuilt", kPopupSettings,
                    nlohmann::json{{"name", "Popup"}, {"components", {{{"type", "NoSuchView"}}}}},
                    "[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : templates/popup.json"},
        BrokenSetup{
            "TemplateWithoutTheView", kPopupSettings, nlohmann::json{{"name", "Popup"}},
            "[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : "
            "templates/popup.json"}),
    [](const testing::TestParamInfo<BrokenSetup>& test) { return std::string(test.param.name); });

TEST(InappReview, AsksTheAnalyticsForARating) {
  GameHarness game;
  game.Boot();
  InappReview::Show();
  EXPECT_EQ(CountAnalytics(game.dataDir(), "log_event", "prompt_ratings"), 1);
}

}  // namespace
