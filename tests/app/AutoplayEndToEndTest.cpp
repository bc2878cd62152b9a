#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/PlayerPrefs.h"
#include "support/GameBinary.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::ReadBytes;
using testing_support::RunCommand;
using testing_support::RunGame;

constexpr int kMinutes = 90;
// The seeds beyond the first two play long enough to pass gym 2's late purchases, where games stalled.
constexpr int kShortMinutes = 50;
// Over twenty seeds of ninety minutes, healthy games stood still (the same gym, wallet and progress) for
// two and a half minutes at most; a game that stands still for this long has stalled.
constexpr long kStalledAfterSeconds = 5 * 60;
// The pace of a first session: level 2 within five minutes, and over the first twenty minutes never more
// than three without something bought or upgraded.
constexpr long kLevel2WithinSeconds = 5 * 60;
constexpr long kFirstSessionSeconds = 20 * 60;
constexpr long kLongestWaitSeconds = 3 * 60;
// A gym 2 finished faster than this has too little in it; slower, a player gives up.
constexpr double kGym2Minutes[] = {30.0, 60.0};

// The area numbers of a shipped gym's scene: every AreaView's _config.Number, whether the component is
// written out or set through a template's overrides (".#AreaView").
void CollectAreas(const nlohmann::json& node, std::vector<int>& areas) {
  if (node.is_object()) {
    if (node.value("type", "") == "AreaView" && node.contains("_config"))
      areas.push_back(node["_config"].value("Number", 0));
    for (const auto& [key, value] : node.items()) {
      if (key.ends_with("#AreaView") && value.is_object() && value.contains("_config"))
        areas.push_back(value["_config"].value("Number", 0));
      CollectAreas(value, areas);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) CollectAreas(value, areas);
  }
}

std::vector<int> AreasOfGym(int gym) {
  std::ifstream in(std::string(GYMKEEPER_SOURCE_CONTENT_DIR) + "/scenes/gym" + std::to_string(gym) + ".json");
  std::vector<int> areas;
  CollectAreas(nlohmann::json::parse(in), areas);
  return areas;
}

// The field at that index of a timeline row.
std::string Column(const std::string& row, int index) {
  std::istringstream fields(row);
  std::string field;
  for (int i = 0; i <= index; ++i) std::getline(fields, field, ',');
  return field;
}

// Simulated minutes from the first row of gym 2 to the first row of gym 3; negative when gym 3 was never
// reached.
double MinutesOfGym2(const std::filesystem::path& timeline) {
  std::istringstream rows(ReadBytes(timeline));
  std::string row;
  std::getline(rows, row);  // the header
  long start = -1;
  while (std::getline(rows, row)) {
    const long time = std::stol(Column(row, 0));
    const std::string gym = Column(row, 1);
    if (gym == "2" && start < 0) start = time;
    if (gym == "3") return start < 0 ? 0.0 : static_cast<double>(time - start) / 60.0;
  }
  return -1.0;
}

// The longest stretch of simulated seconds over which the gym, the wallet and the progress stayed the
// same, up to the timeline's end, and when it began.
struct Standstill {
  long seconds = 0;
  long from = 0;
};

Standstill LongestStandstill(const std::filesystem::path& timeline) {
  std::istringstream rows(ReadBytes(timeline));
  std::string row;
  std::getline(rows, row);  // the header
  Standstill longest;
  std::string still;
  long since = 0;
  while (std::getline(rows, row)) {
    const long time = std::stol(Column(row, 0));
    const std::string game = Column(row, 1) + "," + Column(row, 2) + "," + Column(row, 4);
    if (game != still) {
      still = game;
      since = time;
    } else if (time - since > longest.seconds) {
      longest = {time - since, since};
    }
  }
  return longest;
}

// The first simulated second at level 2 or above in the first gym played; -1 when never.
long SecondOfLevel2(const std::filesystem::path& timeline) {
  std::istringstream rows(ReadBytes(timeline));
  std::string row;
  std::getline(rows, row);  // the header
  std::string firstGym;
  while (std::getline(rows, row)) {
    if (firstGym.empty()) firstGym = Column(row, 1);
    if (Column(row, 1) != firstGym) break;
    if (std::stoi(Column(row, 3)) >= 2) return std::stol(Column(row, 0));
  }
  return -1;
}

// The longest stretch of the run's first seconds (up to `within`) without a purchase or an upgrade in
// the timeline's purchases column, and when it began.
Standstill LongestWaitForAPurchase(const std::filesystem::path& timeline, long within) {
  std::istringstream rows(ReadBytes(timeline));
  std::string row;
  std::getline(rows, row);  // the header
  Standstill longest;
  long last = -1;
  long time = 0;
  while (std::getline(rows, row) && (time = std::stol(Column(row, 0))) <= within) {
    if (last < 0) last = time;
    if (Column(row, 7).empty()) continue;
    if (time - last > longest.seconds) longest = {time - last, last};
    last = time;
  }
  if (std::min(time, within) - last > longest.seconds) longest = {std::min(time, within) - last, last};
  return longest;
}

struct Played {
  GameRun run;
  std::filesystem::path dataDir;
  std::filesystem::path timeline;
};

// Ninety minutes of play take the sanitizer build far too long, so this run uses the optimised game that
// ./test builds beside it and names in GYMKEEPER_END_TO_END_BINARY.
const char* EndToEndBinary() {
  return std::getenv("GYMKEEPER_END_TO_END_BINARY");
}

Played Play(const std::filesystem::path& dir, int seed, int minutes) {
  Played played{{}, dir / ("data" + std::to_string(seed)), dir / ("seed" + std::to_string(seed) + ".csv")};
  played.run =
      RunCommand(std::string(EndToEndBinary()) + " --headless --autoplay --dt 0.05 --seed " +
                 std::to_string(seed) + " --seconds " + std::to_string(minutes * 60) + " --data-dir " +
                 played.dataDir.string() + " --timeline " + played.timeline.string() + " > /dev/null");
  return played;
}

// A played game ended cleanly, logged no error and never stood still for good.
void ExpectPlayedOn(const Played& played, const std::string& seed) {
  ASSERT_EQ(played.run.exitCode, 0) << seed << ": " << played.run.output;
  const std::string log = ReadBytes(played.dataDir / "logs" / "gymkeeper.log");
  EXPECT_EQ(log.find("[error]"), std::string::npos) << seed << ": " << log.substr(log.find("[error]"), 2000);
  const Standstill still = LongestStandstill(played.timeline);
  EXPECT_LT(still.seconds, kStalledAfterSeconds)
      << seed << ": the game stood still from " << still.from << " s for " << still.seconds << " s";
}

// A played game kept the pace of a first session.
void ExpectPacedOn(const Played& played, const std::string& seed) {
  const long level2 = SecondOfLevel2(played.timeline);
  EXPECT_GE(level2, 0) << seed << ": level 2 was never reached";
  EXPECT_LE(level2, kLevel2WithinSeconds) << seed << ": level 2 came at " << level2 << " s";
  const Standstill wait = LongestWaitForAPurchase(played.timeline, kFirstSessionSeconds);
  EXPECT_LE(wait.seconds, kLongestWaitSeconds)
      << seed << ": nothing was bought or upgraded from " << wait.from << " s for " << wait.seconds << " s";
}

// Two runs of the same seed and frame time give the same game: the player makes its input from the game
// alone. And it plays: the wallet moves (it earns and spends).
TEST(AutoplayBinary, ARunRepeatsExactlyAndPlaysTheGym) {
  engine::ScopedTempDir dir;
  std::string dumps[2];
  for (int i = 0; i < 2; ++i) {
    const auto data = dir.path() / ("data" + std::to_string(i));
    const auto dump = dir.path() / ("dump" + std::to_string(i) + ".json");
    const auto timeline = dir.path() / ("run" + std::to_string(i) + ".csv");
    const GameRun run =
        RunGame("--headless --autoplay --dt 0.05 --seed 3 --seconds 40 --data-dir " + data.string() +
                " --dump-state " + dump.string() + " --timeline " + timeline.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    dumps[i] = ReadBytes(dump);
    std::istringstream rows(ReadBytes(timeline));
    std::string row;
    std::getline(rows, row);
    std::set<std::string> cash;
    while (std::getline(rows, row)) cash.insert(Column(row, 2));
    EXPECT_GT(cash.size(), 1u) << "the cash never changed: " << ReadBytes(timeline);
  }
  EXPECT_EQ(dumps[0], dumps[1]);
}

// From a fresh data dir the autoplay player finishes gym 2 (every area and the elevator bought), moves on
// to gym 3 and reaches its level 2 within 90 simulated minutes, logging no error, for two seeds.
TEST(AutoplayEndToEnd, FinishesGym2AndReachesLevel2OfGym3ForTwoSeeds) {
  if (EndToEndBinary() == nullptr)
    GTEST_SKIP() << "needs the optimised game: ./test builds it and sets GYMKEEPER_END_TO_END_BINARY";
  engine::ScopedTempDir dir;
  // The two seeds play side by side.
  auto second = std::async(std::launch::async, [&] { return Play(dir.path(), 2, kMinutes); });
  std::vector<Played> runs;
  runs.push_back(Play(dir.path(), 1, kMinutes));
  runs.push_back(second.get());
  const std::vector<int> areas = AreasOfGym(2);
  ASSERT_FALSE(areas.empty());
  for (size_t i = 0; i < runs.size(); ++i) {
    const Played& played = runs[i];
    const std::string seed = "seed " + std::to_string(i + 1);
    ExpectPlayedOn(played, seed);
    if (HasFatalFailure()) return;
    ExpectPacedOn(played, seed);
    const double minutes = MinutesOfGym2(played.timeline);
    std::cout << seed << ": gym 2 took " << minutes << " simulated minutes\n";
    EXPECT_GT(minutes, 0.0) << seed << ": gym 3 was never reached";
    EXPECT_GE(minutes, kGym2Minutes[0]) << seed;
    EXPECT_LE(minutes, kGym2Minutes[1]) << seed;

    engine::PlayerPrefs::Open(played.dataDir);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPurchasedHotel2Elevator3"), 1) << seed;
    const auto model = nlohmann::json::parse(engine::PlayerPrefs::GetString("model"), nullptr, false);
    EXPECT_EQ(model.is_object() ? model.value("Hotel", 0) : 0, 3) << seed;
    // Area 1 is the gym's own from the start; every other is bought.
    for (int area : areas) {
      if (area == 1) continue;
      EXPECT_EQ(engine::PlayerPrefs::GetInt("IsPurchasedHotel2Area" + std::to_string(area)), 1)
          << seed << ": area " << area;
    }
    EXPECT_GE(engine::PlayerPrefs::GetInt("HotelLvl3"), 2) << seed;
    engine::PlayerPrefs::Close();
  }
}

// More seeds, each a process of its own (CTest runs them side by side), over a shorter game: a stall that
// strikes some seeds only shows. Seeds 4 and 13 once stood paused for good on a spot in gym 2, and with
// the lockers out of the curl room seeds 5, 12 and 13 stood on a spot at the edge of a pile.
class AutoplaySeed : public testing::TestWithParam<int> {};

TEST_P(AutoplaySeed, PlaysFiftyMinutesWithoutStandingStillAtTheFirstSessionsPace) {
  if (EndToEndBinary() == nullptr)
    GTEST_SKIP() << "needs the optimised game: ./test builds it and sets GYMKEEPER_END_TO_END_BINARY";
  engine::ScopedTempDir dir;
  const Played played = Play(dir.path(), GetParam(), kShortMinutes);
  const std::string seed = "seed " + std::to_string(GetParam());
  ExpectPlayedOn(played, seed);
  if (HasFatalFailure()) return;
  ExpectPacedOn(played, seed);
}

INSTANTIATE_TEST_SUITE_P(AutoplayEndToEnd, AutoplaySeed, testing::Range(3, 15),
                         [](const testing::TestParamInfo<int>& seed) {
                           return "Seed" + std::to_string(seed.param);
                         });

}  // namespace
