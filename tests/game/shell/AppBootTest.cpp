/*
 * Boots the game through GameHarness and checks the start-up from the loader scene to the main
 * scene: gauge timing, analytics lines, log filtering and the version check. All tests but the
 * first write their own content with ShellContent, and then boot and step frames by hand at sixty
 * to the second, so gauge widths and frame counts can be predicted. The app becomes ready through
 * an answer given on another thread, so tests that depend on it first wait in real time. Build
 * settings and replacement services have to be in place before Boot.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/LevelView.h"
#include "game/shell/AnalyticsServices.h"
#include "game/shell/App.h"
#include "game/shell/Loader.h"
#include "support/GameHarness.h"
#include "tests/game/shell/ShellContent.h"

namespace {

using testing_support::AnalyticsLines;
using testing_support::CountAnalytics;
using testing_support::GameHarness;
using testing_support::ShellBuild;
using testing_support::ShellContent;

// Scene 1 is the loader. Passing the same dataDir to several harnesses in turn makes them
// successive starts of one installation, sharing stored settings and analytics lines; tests that
// pass none read the directory back from game.dataDir().
GameHarness::Options ShellStart(const ShellContent& content, const std::filesystem::path& dataDir = {}) {
  GameHarness::Options options;
  options.contentRoot = content.root();
  options.startScene = 1;
  options.dataDir = dataDir;
  return options;
}

// The dependency check answers from a thread of its own: frames alone may outrun it, so real time passes
// too.
void RunUntilInitialized(GameHarness& game) {
  // The bound turns an answer that never comes into a failure instead of a hang. The number of
  // frames used varies from run to run, so callers can't count frames from Boot after this.
  for (int i = 0; i < 2000 && !App::IsInitialized(); ++i) {
    game.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(App::IsInitialized());
}

// Sets no content root, unlike the other tests here, so it runs on the harness's default content.
TEST(AppBoot, TheShippedGameStartsInTheLoaderAndHandsOverToTheMainSceneAndGymTwo) {
  GameHarness::Options options;
  options.startScene = 1;
  GameHarness game(options);
  game.Boot();
  auto& scenes = game.engine().sceneManager();
  EXPECT_TRUE(scenes.IsLoaded(1));
  EXPECT_FALSE(scenes.IsLoaded(0));
  RunUntilInitialized(game);
  // Once the app is ready the gauge needs at most one second; the rest of this time is for the
  // logo. Scene 0 is checked here, before the later wait in which the gym loads and the loader
  // removes itself.
  game.RunSeconds(2.5f);
  EXPECT_TRUE(scenes.IsLoaded(0)) << "the loader hands over to the main scene";
  EXPECT_FALSE(scenes.IsLoaded(1));
  game.RunSeconds(1.5f);
  EXPECT_TRUE(Loader::IsDone());
  EXPECT_TRUE(scenes.IsLoaded(2)) << "the main scene loads the gym";
  ASSERT_NE(App::singleton(), nullptr) << "the app outlives the loader scene";
  EXPECT_TRUE(App::IsInitialized());
  EXPECT_EQ(game.Find<Loader>(), nullptr) << "the loader removes itself once the gauge is full";
}

// Answers the dependency check only when the test releases it, from a thread of its own.
class HeldDependencyCheck : public IDependencyCheck {
 public:
  // The order matters: without the release the worker would loop for ever and join would hang, and
  // destroying a thread that is still joinable ends the process. The join also keeps this object
  // alive for as long as the worker uses it.
  ~HeldDependencyCheck() override {
    Release();
    if (_worker.joinable()) _worker.join();
  }
  void Release() { _released = true; }
  // Releases the answer and waits until it is given, so that the frames after it do not race the
  // worker: however slowly the thread is scheduled, the game sees the answer at its next frame.
  void ReleaseAndWaitForTheAnswer() {
    // The check must have been started before this, since only the worker sets _answered and the
    // wait has no limit.
    Release();
    while (!_answered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void CheckAndFixDependenciesAsync(std::function<void(const std::string&)> onAnswer) override {
    // Good for one call per object: assigning to a std::thread that is still joinable terminates
    // the process.
    _worker = std::thread([this, onAnswer = std::move(onAnswer)] {
      while (!_released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      onAnswer("available");
      // Set after the callback has returned, so whoever sees it true knows the answer has been
      // fully delivered.
      _answered = true;
    });
  }

 private:
  // Both flags are written on one thread and polled on another, hence atomic.
  std::atomic<bool> _released{false};
  std::atomic<bool> _answered{false};
  std::thread _worker;
};

TEST(AppBoot, TheGaugeRunsDownFiveSecondsWhileTheAppStartsAndFinishesFiveTimesFaster) {
  ShellContent content(ShellBuild{});
  GameHarness game(ShellStart(content));
  auto services = AnalyticsServices::Local();
  auto check = std::make_unique<HeldDependencyCheck>();
  // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it is, so
  // the reference holds as long as the services own the check.
  HeldDependencyCheck& dependencyCheck = *check;
  services->dependencyCheck = std::move(check);
  // Has to come before Boot, so that the app starts with the held check and can't become ready
  // early.
  AnalyticsServices::Install(std::move(services));
  game.Boot();

  auto& bar = game.NodeAt("Loader/Screen/Bar");
  auto* gauge = game.NodeAt("Loader/Screen/Bar/Gauge").GetComponent<engine::ui::RectTransform>();
  // Read before a frame has run: the scene's own width is the full one, and the loader then
  // restarts the gauge from 15.
  const glm::vec2 full = gauge->sizeDelta;
  int frames = 0;
  while (!bar.activeSelf() && frames < 600) {
    game.RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(bar.activeSelf()) << "the bar shows once the logo has faded";
  // One frame is 1/60 of a second out of five, so 1/300 of the way. With a full width of 315, for
  // example, the gauge would stand at 15 + 300 / 300 = 16.
  EXPECT_NEAR(gauge->sizeDelta.x, 15.0f + (full.x - 15.0f) * (1.0f / 60.0f) / 5.0f, 0.01f)
      << "the first step of the gauge comes in the frame the logo has faded";
  EXPECT_FLOAT_EQ(gauge->sizeDelta.y, full.y);

  // These 59 frames and the one in which the bar appeared make 60.
  game.RunFrames(59);  // one second waiting on the app: a fifth of the gauge
  EXPECT_NEAR(gauge->sizeDelta.x, 15.0f + (full.x - 15.0f) * 0.2f, 0.01f);
  EXPECT_FALSE(App::IsInitialized());
  EXPECT_TRUE(game.engine().sceneManager().IsLoaded(1));

  dependencyCheck.ReleaseAndWaitForTheAnswer();
  while (!App::IsInitialized()) game.RunFrames(1);
  // Turns the width back into the share of the gauge still to go. At a fifth full this gives 0.8.
  // It is measured rather than assumed, because frames have run since the release.
  const float waited = 1.0f - (gauge->sizeDelta.x - 15.0f) / (full.x - 15.0f);  // timer / 5 now
  // The remaining share times five gives the gauge seconds left, and a frame now takes off 5/60 of
  // a second. With 0.8 left that is 4 / (5/60) = 48 frames. The small subtraction stops float
  // noise just above a whole number from rounding up to an extra frame.
  const int finishFrames = static_cast<int>(std::ceil(waited * 5.0f / (5.0f / 60.0f) - 1e-3f));
  // One frame short of the end, the gauge must not be full yet; of the two frames that follow, one
  // completes it and one is slack.
  game.RunFrames(finishFrames - 1);
  EXPECT_LT(gauge->sizeDelta.x, full.x);
  EXPECT_FALSE(Loader::IsDone());
  game.RunFrames(2);
  EXPECT_FLOAT_EQ(gauge->sizeDelta.x, full.x);
  EXPECT_TRUE(game.engine().sceneManager().IsLoaded(0));
  game.RunFrames(2);
  EXPECT_TRUE(Loader::IsDone());
}

TEST(AppBoot, WhenTheAppIsReadyBeforeTheLogoHasFadedTheGaugeFillsInOneSecond) {
  ShellContent content(ShellBuild{"1.0.0", false, "", "gk"});
  GameHarness game(ShellStart(content));
  game.Boot();
  // Relies on the logo outlasting the dependency answer, since the gauge must not have started
  // when the app becomes ready.
  RunUntilInitialized(game);
  auto& bar = game.NodeAt("Loader/Screen/Bar");
  auto* gauge = game.NodeAt("Loader/Screen/Bar/Gauge").GetComponent<engine::ui::RectTransform>();
  const float full = gauge->sizeDelta.x;
  while (!bar.activeSelf()) game.RunFrames(1);
  // From width 15 the gauge takes its first step, at five times the speed, in the frame the bar shows.
  EXPECT_NEAR(gauge->sizeDelta.x, 15.0f + (full - 15.0f) / 60.0f, 0.01f);
  // Starts at one because the frame that showed the bar has already moved the gauge.
  int frames = 1;
  while (gauge->sizeDelta.x < full && frames < 600) {
    game.RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 60)
      << "five seconds of gauge at five times the speed: one second, the bar's frame included";
}

TEST(AppBoot, FirstOpenIsSentOnceAndTheVersionDimensionTurnsOldAfterAnUpdate) {
  // The process id keeps parallel test runs apart. The directory is emptied first because an id
  // can come round again.
  const auto dataDir =
      std::filesystem::temp_directory_path() / ("gymkeeper-firstopen-" + std::to_string(getpid()));
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  struct Start {
    std::string version;
    std::string dimension;
  };
  // A fresh install of 1.0.0, a second start, then the update to 1.1.0 (twice).
  const std::vector<Start> starts{{"1.0.0", "NEW"}, {"1.0.0", "NEW"}, {"1.1.0", "OLD"}, {"1.1.0", "OLD"}};
  // Each round builds and destroys a harness over the same directory, which makes it one start of
  // the installed app. Stored settings and analytics lines therefore build up across rounds.
  for (size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("start " + std::to_string(i + 1) + " with " + starts[i].version);
    ShellContent content(ShellBuild{starts[i].version, false, "", "gk"}, std::to_string(i));
    GameHarness game(ShellStart(content, dataDir));
    game.Boot();
    game.RunFrames(12);
    // Still one after the fourth start, as the count covers all starts so far.
    EXPECT_EQ(CountAnalytics(dataDir, "design_event", "Tutorial:Firstopen:Start"), 1);
    std::vector<std::string> dimensions;
    for (const auto& line : AnalyticsLines(dataDir))
      if (line["call"] == "custom_dimension_01") dimensions.push_back(line["name"]);
    // One dimension line is added per start, so the last line belongs to the current one.
    ASSERT_EQ(dimensions.size(), i + 1);
    EXPECT_EQ(dimensions.back(), starts[i].dimension);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Firstopen", 0), 1);
    // This stored value explains the dimensions: starts one and two match it and read NEW, while
    // 1.1.0 in starts three and four differs from it and reads OLD.
    EXPECT_EQ(engine::PlayerPrefs::GetString("C_V", ""), "1.0.0") << "the first version stays stored";
  }
  std::filesystem::remove_all(dataDir);
}

// With no earlier version stored, 1.1.0 becomes the first version itself, so the same version that
// reads OLD after an update reads NEW here.
TEST(AppBoot, AFreshInstallOfAnUpdatedVersionReadsNew) {
  ShellContent content(ShellBuild{"1.1.0", false, "", "gk"});
  GameHarness game(ShellStart(content));
  game.Boot();
  game.RunFrames(12);
  EXPECT_EQ(CountAnalytics(game.dataDir(), "custom_dimension_01", "NEW"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("C_V", ""), "1.1.0");
}

TEST(AppBoot, AResumeAfterMoreThanFiveSecondsIsANewActivation) {
  ShellContent content(ShellBuild{"1.0.0", false, "", "gk"});
  GameHarness game(ShellStart(content));
  int32_t now = 1000;
  game.Boot();
  // The lambda refers to `now`, so adding to that variable moves the tick clock without real
  // waiting.
  engine::Time::SetTickClock([&now] { return now; });
  RunUntilInitialized(game);
  const int activations = CountAnalytics(game.dataDir(), "activate_app", "");
  struct Pause {
    int32_t milliseconds;
    bool activates;
  };
  // Exactly 5000 ms is not enough and 5001 is. The 200 ms pause after them shows that time away is
  // measured per pause and not added up.
  for (const Pause& pause : {Pause{5000, false}, Pause{5001, true}, Pause{200, false}, Pause{60000, true}}) {
    SCOPED_TRACE(std::to_string(pause.milliseconds) + " ms away");
    const int before = CountAnalytics(game.dataDir(), "activate_app", "");
    game.engine().SetApplicationPaused(true);
    now += pause.milliseconds;
    game.engine().SetApplicationPaused(false);
    EXPECT_EQ(CountAnalytics(game.dataDir(), "activate_app", ""), before + (pause.activates ? 1 : 0));
  }
  EXPECT_EQ(CountAnalytics(game.dataDir(), "activate_app", ""), activations + 2);
}

TEST(AppBoot, AReleaseBuildLogsOnlyErrorsUnlessItsSettingsKeepTheFullLog) {
  struct Case {
    bool dev;
    bool keepLog;
    bool infoKept;
  };
  // A development build keeps the full log even with the setting off.
  for (const Case& c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
    SCOPED_TRACE(std::string(c.dev ? "development" : "release") + (c.keepLog ? ", full log kept" : ""));
    ShellContent content(ShellBuild{"1.0.0", c.dev, "", "gk"},
                         std::to_string(c.dev) + std::to_string(c.keepLog));
    // Replaces the build settings before Boot, to add the key that keeps the log in a release.
    content.Write(
        "Pellucor/BuildSetting.json",
        {{"_dev", c.dev}, {"_code", "gk"}, {"_slack", ""}, {"_isOnDebugLogAtReleaseMode", c.keepLog}});
    GameHarness game(ShellStart(content));
    game.Boot();
    engine::EngineLog::Info("a line of the game");
    engine::EngineLog::Warning("a warning of the game");
    engine::EngineLog::Error("an error of the game");
    EXPECT_EQ(game.Logged("a line of the game"), c.infoKept);
    EXPECT_EQ(game.Logged("a warning of the game"), c.infoKept);
    EXPECT_TRUE(game.Logged("an error of the game"));
  }
}

struct VersionCase {
  const char* name;
  const char* version;
  bool valid;
  bool promoFail;
};

class ReleaseVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(ReleaseVersion, AReleaseWhoseVersionIsNotXY0LogsInvalidVerAndQuits) {
  const VersionCase& param = GetParam();
  ShellContent content(ShellBuild{param.version, false, "", "gk"});
  GameHarness game(ShellStart(content));
  game.Boot();
  RunUntilInitialized(game);
  game.RunFrames(1);
  // Quitting is only requested, which is why the test can keep stepping frames below.
  EXPECT_EQ(game.engine().quitRequested(), !param.valid);
  int invalid = 0;
  for (const auto& line : AnalyticsLines(game.dataDir()))
    if (line["name"] == "invalid_ver") {
      ++invalid;
      EXPECT_EQ(line["params"], nlohmann::json({{"version", param.version}}));
    }
  EXPECT_EQ(invalid, param.valid ? 0 : 1);

  game.RunSeconds(4.0f);  // the test's engine runs on, so the loader finishes and goes
  ASSERT_TRUE(Loader::IsDone());
  EXPECT_EQ(CountAnalytics(game.dataDir(), "log_event", "last_promo_fail"), param.promoFail ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shell, ReleaseVersion,
                         testing::Values(VersionCase{"Valid", "1.4.0", true, false},
                                         VersionCase{"ThirdPartNotZero", "1.4.1", false, true},
                                         VersionCase{"TwoParts", "1.4", false, true},
                                         VersionCase{"FourParts", "1.4.0.0", false, false}),
                         [](const testing::TestParamInfo<VersionCase>& test) {
                           // Becomes the last part of the test's name, so the names must be unique
                           // and hold only letters, digits or underscores.
                           return std::string(test.param.name);
                         });

TEST(AppBoot, ADevelopmentBuildSkipsTheVersionChecks) {
  // In a release 1.4.1 fails both checks, as the ThirdPartNotZero case shows, so the silence below
  // comes from the development flag.
  ShellContent content(ShellBuild{"1.4.1", true, "", "gk"});
  GameHarness game(ShellStart(content));
  game.Boot();
  game.RunSeconds(4.5f);
  EXPECT_TRUE(Loader::IsDone());
  EXPECT_FALSE(game.engine().quitRequested());
  EXPECT_EQ(CountAnalytics(game.dataDir(), "log_event", "invalid_ver"), 0);
  EXPECT_EQ(CountAnalytics(game.dataDir(), "log_event", "last_promo_fail"), 0);
}

}  // namespace
