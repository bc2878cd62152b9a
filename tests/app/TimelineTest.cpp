#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Timeline.h"
#include "support/GameBinary.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::RunGame;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

constexpr const char* kHeader = "time,gym,cash,level,progress,customers,bought,purchases";

// A run writes one row per simulated second from the first second the gym plays to the last.
TEST(TimelineBinary, WritesOneRowPerSimulatedSecondOfPlay) {
  engine::ScopedTempDir dir;
  const auto csv = dir.path() / "run.csv";
  const auto run = RunGame("--headless --dt 0.05 --seconds 8 --seed 1 --data-dir " +
                           (dir.path() / "data").string() + " --timeline " + csv.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto lines = Lines(ReadBytes(csv));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], kHeader);
  // The loader's seconds have no gym and no row; from then on, every second has one.
  long expected = std::stol(lines[1]);
  for (size_t i = 1; i < lines.size(); ++i, ++expected)
    EXPECT_EQ(lines[i].substr(0, lines[i].find(',')), std::to_string(expected)) << lines[i];
  EXPECT_EQ(expected - 1, 8);
  // A fresh start plays gym 2 at level 1, with the customers of the first queue and nothing bought yet.
  const std::string& last = lines.back();
  EXPECT_EQ(std::count(last.begin(), last.end(), ','), 7) << last;
  EXPECT_EQ(last.substr(last.find(','), 3), ",2,") << last;
  EXPECT_EQ(last.back(), ',') << "no purchases: " << last;
}

TEST(TimelineBinary, UnwritableFileIsABadCommandLine) {
  engine::ScopedTempDir dir;
  const auto run = RunGame("--headless --frames 2 --data-dir " + dir.path().string() + " --timeline " +
                           (dir.path() / "missing" / "run.csv").string());
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("--timeline"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("missing/run.csv"), std::string::npos) << run.output;
}

nlohmann::ordered_json Dump(int hotel, const std::vector<std::pair<std::string, bool>>& places,
                            int customers) {
  nlohmann::ordered_json dump{{"hotel", hotel}, {"cash", 7}, {"level", 2}, {"progress", 3}};
  dump["characters"] = nlohmann::ordered_json::array();
  for (int i = 0; i < customers; ++i) dump["characters"].push_back({{"kind", "customer"}});
  dump["characters"].push_back({{"kind", "receptionist"}});
  dump["places"] = nlohmann::ordered_json::array();
  for (const auto& [id, purchased] : places) dump["places"].push_back({{"id", id}, {"purchased", purchased}});
  return dump;
}

// Purchases name the places bought since the row before; what a gym starts with, or a new gym holds
// when the player arrives, is no purchase.
TEST(Timeline, NamesEachPurchaseOnceInTheSecondItHappens) {
  engine::ScopedTempDir dir;
  const auto csv = dir.path() / "run.csv";
  {
    app::Timeline timeline(csv);
    timeline.WriteRow(1, Dump(2, {{"Hotel2Area1", true}, {"Hotel2Area2", false}}, 2));
    timeline.WriteRow(2,
                      Dump(2, {{"Hotel2Area1", true}, {"Hotel2Area2", true}, {"Hotel2Elevator3", true}}, 3));
    timeline.WriteRow(3,
                      Dump(2, {{"Hotel2Area1", true}, {"Hotel2Area2", true}, {"Hotel2Elevator3", true}}, 3));
    timeline.WriteRow(4, Dump(3, {{"Hotel3Area1", true}}, 0));
    timeline.WriteRow(5, Dump(3, {{"Hotel3Area1", true}, {"Hotel3Room1", true}}, 1));
    timeline.Finish();
  }
  EXPECT_EQ(ReadBytes(csv), std::string(kHeader) +
                                "\n"
                                "1,2,7,2,3,2,1,\n"
                                "2,2,7,2,3,3,3,Hotel2Area2 Hotel2Elevator3\n"
                                "3,2,7,2,3,3,3,\n"
                                "4,3,7,2,3,0,1,\n"
                                "5,3,7,2,3,1,2,Hotel3Room1\n");
}

// An upgrade of a bought place is named with the level it reached, once; the level a place is bought at
// and the levels a new gym's places hold on arrival are none.
TEST(Timeline, NamesEachUpgradeWithTheLevelItReached) {
  engine::ScopedTempDir dir;
  const auto csv = dir.path() / "run.csv";
  auto at = [](int hotel, const std::string& id, bool purchased, int lvl) {
    nlohmann::ordered_json dump = Dump(hotel, {{id, purchased}}, 0);
    dump["places"][0]["lvl"] = lvl;
    return dump;
  };
  {
    app::Timeline timeline(csv);
    timeline.WriteRow(1, at(2, "Hotel2Equipment0", true, 0));
    timeline.WriteRow(2, at(2, "Hotel2Equipment0", true, 1));
    timeline.WriteRow(3, at(2, "Hotel2Equipment0", true, 1));
    timeline.WriteRow(4, at(2, "Hotel2Equipment1", false, 0));
    timeline.WriteRow(5, at(2, "Hotel2Equipment1", true, 1));
    timeline.WriteRow(6, at(2, "Hotel2Equipment1", true, 2));
    timeline.WriteRow(7, at(3, "Hotel3Equipment0", true, 2));
    timeline.Finish();
  }
  const auto lines = Lines(ReadBytes(csv));
  ASSERT_EQ(lines.size(), 8u);
  const std::vector<std::string> purchases = {
      "", "Hotel2Equipment0@1", "", "", "Hotel2Equipment1", "Hotel2Equipment1@2", ""};
  for (size_t i = 0; i < purchases.size(); ++i)
    EXPECT_EQ(lines[i + 1].substr(lines[i + 1].rfind(',') + 1), purchases[i]) << lines[i + 1];
}

}  // namespace
