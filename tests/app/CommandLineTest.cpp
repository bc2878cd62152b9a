/*
 * Tests the command line at two levels: the parser called directly, and the built game started as
 * a child process. The parser tests check the options and the text of the thrown error. The
 * process tests look at what a user sees from outside: the exit code, the printed lines and the
 * files left in a temporary data directory. A usage error must end in exit code 2 and one line of
 * output. The last tests fork and exec the game themselves, because they need its process id or
 * its output descriptors.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "support/GameBinary.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::ReadBytes;
using testing_support::RunGame;

// A file that does not exist yet reads as an empty string instead of failing, which lets the stop
// signal test poll the log before the game has created it.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts newline characters, so a last line without its newline is not counted.
size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The arguments are one string split at single spaces; named is text that the error message must
// contain.
struct BadFlag {
  const char* args;
  const char* named;
};

class CommandLineBadFlag : public testing::TestWithParam<BadFlag> {};

// EXPECT_THROW looks only at the exception's type, so the inner catch checks the message first and
// then rethrows for the outer check.
TEST_P(CommandLineBadFlag, IsRefusedInOneLineNamingIt) {
  EXPECT_THROW(
      {
        try {
          std::vector<std::string> args;
          std::string all = GetParam().args;
          // For "--dt -1" the first space is at 4, giving "--dt" and a new start at 5. No further
          // space is found, so substr takes the rest, "-1", and start moves to the end of the
          // string, which ends the loop.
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

// Besides unknown flags, missing values and bad numbers, some rows pair flags that exclude each
// other: a run takes its length from frames or from seconds, and its input from autoplay or from a
// replay. The recording and the replay are told to be the same file even when their paths are
// spelled differently, as with walk.jsonl and ./walk.jsonl.
INSTANTIATE_TEST_SUITE_P(Flags, CommandLineBadFlag,
                         testing::Values(BadFlag{"--fast", "--fast"}, BadFlag{"--frames", "--frames"},
                                         BadFlag{"--frames ten", "ten"}, BadFlag{"--frames 0", "--frames"},
                                         BadFlag{"--dt -1", "--dt"}, BadFlag{"--seconds nan", "--seconds"},
                                         BadFlag{"--seed 1.5", "--seed"},
                                         BadFlag{"--frames 2 --seconds 1", "--seconds"},
                                         BadFlag{"--dump-state", "--dump-state"},
                                         BadFlag{"--timeline", "--timeline"},
                                         BadFlag{"--autoplay --replay walk.jsonl", "--autoplay and --replay"},
                                         BadFlag{"--record walk.jsonl --replay ./walk.jsonl", "same file"},
                                         BadFlag{"--window-size 1080", "WIDTHxHEIGHT"},
                                         BadFlag{"--window-size 1080x0", "out of range"},
                                         BadFlag{"--window-size 9000x1920", "out of range"},
                                         BadFlag{"--window-size 1080xtall", "tall"}));

TEST(CommandLine, FrameLimitIsOnUnlessTurnedOff) {
  EXPECT_FALSE(app::ParseCommandLine({"--frames", "3"}).noFrameLimit);
  EXPECT_TRUE(app::ParseCommandLine({"--no-frame-limit", "--frames", "3"}).noFrameLimit);
}

// Without the flag the size stays unset, so a caller can tell no choice from a chosen size. The
// width comes first in the pair.
TEST(CommandLine, WindowSizeIsWidthByHeight) {
  EXPECT_FALSE(app::ParseCommandLine({}).windowSize);
  EXPECT_EQ(app::ParseCommandLine({"--window-size", "1080x1920"}).windowSize, std::pair(1080, 1920));
}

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

// The whole output is compared, not searched, so one extra line before or after the refusal fails
// the case.
TEST_P(GameBinaryBadNumber, ExitsTwoWithTheWholeLine) {
  const GameRun run = RunGame(std::string("--headless ") + GetParam().args);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(run.output, std::string("gymkeeper: ") + GetParam().line + "\n");
}

// Two refusals are told apart here. A value that cannot be converted is "not a valid number":
// 1e400 is too big for a double, and 4294967296 is 2 to the power 32, one more than 32 unsigned
// bits hold. A value that converts but lies outside the limits is "out of range", as 1000000000001
// is, one above the largest frame count, or -0, which equals zero and so lies below 0.0001.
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
  // 300 frames of 0.0166667 seconds make five seconds of game time, enough to get past the loader
  // and into the gym.
  const GameRun run = RunGame("--headless --frames 300 --dt 0.0166667 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Change state Game.States.GamePlayState"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.sqlite3"));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "logs" / "gymkeeper.log"));
}

// Holds W for two seconds, drags and goes back, in the recorder's own form.
// The walk starts once the loader has handed over to the gym (about frame 100 at this frame time).
constexpr const char* kWalk =
    "{\"frame\":152,\"event\":\"key\",\"key\":\"W\",\"down\":true}\n"
    "{\"frame\":160,\"event\":\"pointer\",\"phase\":\"down\",\"id\":0,\"x\":540,\"y\":400}\n"
    "{\"frame\":161,\"event\":\"pointer\",\"phase\":\"move\",\"id\":0,\"x\":600.5,\"y\":420.25}\n"
    "{\"frame\":170,\"event\":\"pointer\",\"phase\":\"up\",\"id\":0,\"x\":600.5,\"y\":420.25}\n"
    "{\"frame\":252,\"event\":\"key\",\"key\":\"W\",\"down\":false}\n"
    "{\"frame\":260,\"event\":\"back\"}\n";

// The same replay run twice ends in the same dump, and the walk shows in it: the player stands elsewhere
// than in a run without input.
TEST(GameBinary, ReplayRepeatsTheRunAndItsInput) {
  engine::ScopedTempDir dir;
  const auto walk = dir.path() / "walk.jsonl";
  std::ofstream(walk) << kWalk;
  // Each run gets its own data directory, so nothing stored by one can change the next. Seed,
  // frame time and frame count are the same for all, which leaves the input as the only difference
  // between the dumps.
  auto play = [&](const std::string& id, const std::string& input) {
    const auto dump = dir.path() / ("dump" + id + ".json");
    const GameRun game =
        RunGame("--headless --frames 300 --dt 0.02 --seed 7 --data-dir " +
                (dir.path() / ("data" + id)).string() + input + " --dump-state " + dump.string());
    EXPECT_EQ(game.exitCode, 0) << game.output;
    return FileText(dump);
  };
  const auto recorded = dir.path() / "recorded.jsonl";
  const std::string first = play("0", " --replay " + walk.string() + " --record " + recorded.string());
  // The comparison is byte for byte, so the recorder must also keep the order of the fields and
  // the form of the numbers used in kWalk.
  EXPECT_EQ(FileText(recorded), kWalk) << "a replay feeds every event to the game, on its frame";
  EXPECT_EQ(play("1", " --replay " + walk.string()), first);

  // With exceptions turned off, a broken dump parses to a discarded value that is not an object,
  // so the assertion below reports it with its text.
  const auto walked = nlohmann::json::parse(first, nullptr, false);
  const auto stood = nlohmann::json::parse(play("2", ""), nullptr, false);
  ASSERT_TRUE(walked.is_object() && stood.is_object()) << first;
  EXPECT_EQ(walked["frame"], 300);
  EXPECT_EQ(walked["hotel"], 2);
  EXPECT_NE(walked["player"]["position"], stood["player"]["position"]) << first;
}

// A file named on the command line that the run cannot use refuses it as a bad value does: one line
// naming the flag, exit code 2.
TEST(GameBinary, AFileFlagTheRunCannotUseIsRefusedInOneLine) {
  // The missing directory is never created, so opening a file for writing in it must fail. The
  // screenshot row is refused for another reason: a headless run has no window to take it from.
  engine::ScopedTempDir dir;
  const std::string missing = (dir.path() / "missing").string();
  const struct {
    std::string args;
    std::string line;
  } cases[] = {
      {"--record " + missing + "/walk.jsonl",
       "--record: cannot write the input recording " + missing + "/walk.jsonl"},
      {"--timeline " + missing + "/run.csv", "--timeline: cannot write the timeline " + missing + "/run.csv"},
      {"--screenshot " + missing + "/shot.png", "--screenshot needs a window: --headless was given"},
  };
  for (const auto& c : cases) {
    const GameRun run = RunGame("--headless --frames 2 --data-dir " + dir.path().string() + " " + c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_EQ(run.output, "gymkeeper: " + c.line + "\n") << c.args;
  }
}

TEST(GameBinary, MalformedReplayExitsTwoNamingTheLineAndLeavesTheStoreAlone) {
  engine::ScopedTempDir dir;
  const std::string data = " --data-dir " + dir.path().string();
  ASSERT_EQ(RunGame("--headless --frames 300" + data).exitCode, 0);  // past the loader: the game has stored
  const std::string storedBefore = ReadBytes(dir.path() / "prefs.sqlite3");

  const auto replay = dir.path() / "walk.jsonl";
  std::ofstream(replay) << "{\"frame\":2,\"event\":\"back\"}\n{\"frame\":3,\"event\":\"jump\"}\n";
  const auto dump = dir.path() / "dump.json";
  const GameRun run = RunGame("--headless --frames 5" + data + " --replay " + replay.string() +
                              " --dump-state " + dump.string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.output, "gymkeeper: --replay " + replay.string() +
                            ":2: unknown event kind \"jump\" (pointer, key or back)\n");
  // The refused run must write no dump and leave the store of the earlier run unchanged to the
  // byte.
  EXPECT_FALSE(std::filesystem::exists(dump));
  EXPECT_EQ(ReadBytes(dir.path() / "prefs.sqlite3"), storedBefore);
}

// A run without a frame budget, stopped by a stop signal once the gym plays, still writes its dump.
class GameBinaryStopSignal : public testing::TestWithParam<int> {};

TEST_P(GameBinaryStopSignal, StillWritesTheStateDump) {
  engine::ScopedTempDir dir;
  const auto dump = dir.path() / "dump.json";
  const std::string data = dir.path().string();
  // The paths are built before the fork, so the child has little to do before exec replaces it.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    freopen("/dev/null", "w", stdout);
    execl(GYMKEEPER_BINARY, GYMKEEPER_BINARY, "--headless", "--data-dir", data.c_str(), "--dump-state",
          dump.c_str(), static_cast<char*>(nullptr));
    // Reached only if exec fails. _exit skips the exit handlers and buffered output that the child
    // copied from the test process, and the parent then sees 127 where it expects 0.
    _exit(127);
  }
  const auto log = dir.path() / "logs" / "gymkeeper.log";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Waits for the log to show that the gym plays. After 30 seconds the loop gives up, but the
  // signal is still sent and the child still collected, so a slow start does not leave a process
  // behind.
  while (FileText(log).find("Change state Game.States.GamePlayState") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(pid, GetParam());
  int status = 0;
  waitpid(pid, &status, 0);
  // A signal left to its default action would end the process without a normal exit. WIFEXITED
  // tells the two apart, so this proves that the game handled the signal and shut down by itself.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const auto state = nlohmann::json::parse(FileText(dump), nullptr, false);
  ASSERT_TRUE(state.is_object()) << FileText(dump);
  // How many frames were played depends on the machine's speed, so only a count above zero can be
  // expected.
  EXPECT_GT(state["frame"].get<int64_t>(), 0);
  EXPECT_EQ(state["hotel"], 2);
}

// The last argument names each case after its signal without the SIG prefix, such as TERM, where
// gtest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Signals, GameBinaryStopSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

// Output on a pipe that nobody reads any more (`gymkeeper ... 2>&1 | head -2` once head has gone): every
// write to it fails, and the run still plays its frames and writes its dump.
TEST(GameBinary, OutputToAClosedPipeFailsWithoutEndingTheRun) {
  engine::ScopedTempDir dir;
  const auto dump = dir.path() / "dump.json";
  const std::string data = dir.path().string();
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);  // no reader from the first write on
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Both output streams go to the pipe, and the spare descriptor is closed once it has been
    // copied. A write to a pipe without a reader raises SIGPIPE, which by default kills the
    // process, so the normal exit checked below shows that the game outlives it.
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    execl(GYMKEEPER_BINARY, GYMKEEPER_BINARY, "--headless", "--frames", "150", "--data-dir", data.c_str(),
          "--dump-state", dump.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent never writes to the pipe, so it gives up its copy of the write end.
  close(ends[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const auto state = nlohmann::json::parse(FileText(dump), nullptr, false);
  ASSERT_TRUE(state.is_object()) << FileText(dump);
  // The full budget of 150 frames shows that the failed writes did not cut the run short.
  EXPECT_EQ(state["frame"], 150);
}

}  // namespace
