#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "support/GameBinary.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::RunGame;

size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct BadFlag {
  const char* args;
  const char* named;
};

class CommandLineBadFlag : public testing::TestWithParam<BadFlag> {};

TEST_P(CommandLineBadFlag, IsRefusedInOneLineNamingIt) {
  EXPECT_THROW(
      {
        try {
          std::vector<std::string> args;
          std::string all = GetParam().args;
          for (size_t start = 0; start < all.size();) {
            const size_t space = all.find(' ', start);
            args.push_back(all.substr(start, space - start));
            start = space == std::string::npos ? all.size() : space + 1;
          }
          app::ParseCommandLine(args);
        } catch (const app::UsageError& e) {
          EXPECT_NE(std::string(e.what()).find(GetParam().named), std::string::npos) << e.what();
          throw;
        }
      },
      app::UsageError);
}

INSTANTIATE_TEST_SUITE_P(Flags, CommandLineBadFlag,
                         testing::Values(BadFlag{"--fast", "--fast"}, BadFlag{"--frames", "--frames"},
                                         BadFlag{"--frames ten", "ten"}, BadFlag{"--frames 0", "--frames"},
                                         BadFlag{"--dt -1", "--dt"}, BadFlag{"--seconds nan", "--seconds"},
                                         BadFlag{"--seed 1.5", "--seed"},
                                         BadFlag{"--frames 2 --seconds 1", "--seconds"}));

TEST(GameBinary, BadFlagExitsTwoWithOneLine) {
  const GameRun run = RunGame("--headless --frams 3");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(Lines(run.output), 1u) << run.output;
  EXPECT_NE(run.output.find("--frams"), std::string::npos) << run.output;
}

// Values that convert to a number but not to a usable one: each is refused in one whole line, exit 2.
struct BadNumber {
  const char* args;
  const char* line;
};

class GameBinaryBadNumber : public testing::TestWithParam<BadNumber> {};

TEST_P(GameBinaryBadNumber, ExitsTwoWithTheWholeLine) {
  const GameRun run = RunGame(std::string("--headless ") + GetParam().args);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(run.output, std::string("gymkeeper: ") + GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Flags, GameBinaryBadNumber,
    testing::Values(
        BadNumber{"--dt 1e-50", "--dt: '1e-50' is out of range (0.0001 to 1)"},
        BadNumber{"--dt 1e39", "--dt: '1e39' is out of range (0.0001 to 1)"},
        BadNumber{"--dt 0.00009", "--dt: '0.00009' is out of range (0.0001 to 1)"},
        BadNumber{"--dt inf", "--dt: 'inf' is out of range (0.0001 to 1)"},
        BadNumber{"--dt 1e400", "--dt: '1e400' is not a valid number"},
        BadNumber{"--seconds 1e300", "--seconds: '1e300' is out of range (0.0001 to 1e+07)"},
        BadNumber{"--seconds -0", "--seconds: '-0' is out of range (0.0001 to 1e+07)"},
        BadNumber{"--frames 1000000000001", "--frames: '1000000000001' is out of range (1 to 1000000000000)"},
        BadNumber{"--frames 99999999999999999999", "--frames: '99999999999999999999' is not a valid number"},
        BadNumber{"--seed 4294967296", "--seed: '4294967296' is not a valid number"},
        BadNumber{"--seed -1", "--seed: '-1' is not a valid number"}));

TEST(GameBinary, RunsHeadlessForAFixedNumberOfFrames) {
  engine::ScopedTempDir data;
  const GameRun run = RunGame("--headless --frames 120 --dt 0.0166667 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Change state Game.States.GamePlayState"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.sqlite3"));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "logs" / "gymkeeper.log"));
}

}  // namespace
