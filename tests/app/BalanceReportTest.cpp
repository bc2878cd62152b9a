/*
 * Runs the balance-report tool as a separate process on small CSV timelines in a temporary
 * directory, then checks its exit code, its printed lines and the pictures it leaves beside the
 * input. A good timeline must exit 0 and give a PNG and an SVG named after the CSV. A broken one
 * must exit 2 with a message giving the file, the line and the fault, and leave no PNG. Messages
 * are searched for inside the output, so other lines may surround them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::RunCommand;

const std::string kTool = std::string(GYMKEEPER_SOURCE_CONTENT_DIR) + "/../tools/balance-report";
constexpr const char* kHeader = "time,gym,cash,level,progress,customers,bought,purchases\n";

// The temporary stream closes at the end of its statement, so the whole text is written before the
// tool is started.
std::filesystem::path Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
  return path;
}

// A gym's minutes run from its first second to the next gym's first second; the last gym's to its end.
// Level 2, the elevator and the longest wait for a purchase or an upgrade (id@level) in the first twenty
// minutes are told in minutes since the run's start.
TEST(BalanceReport, PrintsTheMinutesOfEachGymItsPaceAndDrawsBothPictures) {
  // Gym 2 runs from second 1 to 1802, which is 1801 seconds or 30.0 minutes; gym 3 from 1802 to
  // 2700, 898 seconds or 15.0. After the upgrade at 301 nothing is bought until 1801, but the wait
  // is cut at second 1200, so it counts as 899 seconds: 15.0 minutes from minute 5.0.
  engine::ScopedTempDir dir;
  const auto csv = Write(dir.path() / "seed1.csv", std::string(kHeader) +
                                                       "1,2,40,1,0,8,3,\n"
                                                       "60,2,100,2,5,9,4,Hotel2Area2\n"
                                                       "301,2,80,2,10,9,4,Hotel2Equipment0@1\n"
                                                       "1801,2,10,3,0,9,5,Hotel2Elevator3 Hotel2Equipment1\n"
                                                       "1802,3,10,1,0,0,2,\n"
                                                       "2700,3,90,2,3,4,3,Hotel3Area2\n");
  const auto run = RunCommand(kTool + " " + csv.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(csv.string() + ": gym 2 took 30.0 minutes\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(csv.string() + ": gym 3 took 15.0 minutes (still playing at the end)\n"),
            std::string::npos)
      << run.output;
  for (const char* pace :
       {": gym 2 reached level 2 at minute 1.0\n", ": gym 2 bought its elevator at minute 30.0\n",
        ": gym 3 reached level 2 at minute 45.0\n",
        ": longest wait for a purchase or an upgrade in the first 20 minutes: 15.0 minutes "
        "from minute 5.0\n"})
    EXPECT_NE(run.output.find(csv.string() + pace), std::string::npos) << pace << run.output;
  EXPECT_EQ(ReadBytes(dir.path() / "seed1.png").substr(0, 4), "\x89PNG");
  const std::string svg = ReadBytes(dir.path() / "seed1.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Hotel2Elevator3"), std::string::npos) << "the elevator's purchase is marked";
  EXPECT_EQ(svg.find("Hotel2Equipment0@1"), std::string::npos) << "an upgrade is not";
}

struct BadTimeline {
  const char* what;
  const char* text;
  const char* message;  // after "<file>"
};

TEST(BalanceReport, RefusesABrokenTimelineNamingTheLine) {
  const BadTimeline cases[] = {
      {"no header", "1,2,40,1,0,8,3,\n", ":1: the header must be "},
      {"a word for a number", "time,gym,cash,level,progress,customers,bought,purchases\n1,2,lots,1,0,8,3,\n",
       ":2: cash 'lots' is not a whole number"},
      {"a short row", "time,gym,cash,level,progress,customers,bought,purchases\n1,2,40\n",
       ":2: 3 fields, expected 8"},
      {"time going back",
       "time,gym,cash,level,progress,customers,bought,purchases\n5,2,40,1,0,8,3,\n4,2,40,1,0,8,3,\n",
       ":3: time 4 does not come after 5"},
  };
  for (const BadTimeline& c : cases) {
    // A new directory for each case keeps one case's files out of the next one's check.
    engine::ScopedTempDir dir;
    const auto csv = Write(dir.path() / "bad.csv", c.text);
    const auto run = RunCommand(kTool + " " + csv.string());
    EXPECT_EQ(run.exitCode, 2) << c.what << ": " << run.output;
    EXPECT_NE(run.output.find("balance-report: " + csv.string() + c.message), std::string::npos)
        << c.what << ": " << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "bad.png")) << c.what;
  }
}

}  // namespace
