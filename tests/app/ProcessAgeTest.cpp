/*
 * Checks how a process's age is worked out: the start tick is read from a stat line, then set
 * against the time since boot. Both steps are tested with fixed values, and a last test takes the
 * age of the running test program itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ProcessAge.h"

namespace app {
namespace {

struct StatCase {
  std::string name;
  std::string line;
  std::optional<uint64_t> startTicks;
};

TEST(ProcessAgeTest, ReadsTheStartTimeOfAStatLine) {
  // The head holds fields 3 to 21 of the line, so the next number is field 22, the start time. A
  // command name may itself contain spaces and parentheses, so the fields can only be counted from
  // the last closing one.
  const std::string tail = " 2380635 3133440 362 18446744073709551615 94537151258624 0\n";
  const std::string head = " R 10177 10177 27493 0 -1 4194304 98 0 0 0 0 0 0 0 20 0 1 0";
  const std::vector<StatCase> cases = {
      {"plain name", "10181 (gymkeeper)" + head + tail, 2380635},
      {"name with spaces and parentheses", "10181 (a) b (c))" + head + tail, 2380635},
      {"start time ends the line", "10181 (gymkeeper)" + head + " 2380635", 2380635},
      {"no command name", "10181 gymkeeper" + head + tail, std::nullopt},
      {"line cut before the start time", "10181 (gymkeeper)" + head, std::nullopt},
      {"start time not a number", "10181 (gymkeeper)" + head + " 23x0635 1\n", std::nullopt},
      {"negative start time", "10181 (gymkeeper)" + head + " -5 1\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const StatCase& c : cases) EXPECT_EQ(ProcessAge::StartTicks(c.line), c.startTicks) << c.name;
}

TEST(ProcessAgeTest, CountsFromTheStartTickToTheBootClock) {
  // Started at tick 250 of 100 a second (2.5 s after boot); now 2.8125 s after boot.
  EXPECT_DOUBLE_EQ(ProcessAge::Milliseconds(250, 100, 2'812'500'000), 312.5);
  // 3 ticks at 1000 a second and 3,000,000 ns are both 3 ms, so the age is zero.
  EXPECT_DOUBLE_EQ(ProcessAge::Milliseconds(3, 1000, 3'000'000), 0.0);
}

TEST(ProcessAgeTest, ThisProcessHasAnAgeSinceItStarted) {
  const std::optional<double> age = ProcessAge::MillisecondsNow();
  ASSERT_TRUE(age.has_value());
  EXPECT_GT(*age, 0.0);
  // Not older than the test program's own run so far could make it (a generous hour).
  EXPECT_LT(*age, 3'600'000.0);
}

}  // namespace
}  // namespace app
