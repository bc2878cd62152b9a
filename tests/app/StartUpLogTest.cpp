#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "support/GameBinary.h"

namespace {

using testing_support::ReadBytes;
using testing_support::RunCommand;

// The milliseconds of the log's "<what> shown N ms after the process started" line, or -1 without one.
long ShownAt(const std::string& log, const std::string& what) {
  std::smatch found;
  if (!std::regex_search(log, found, std::regex(what + " shown (\\d+) ms after the process started")))
    return -1;
  return std::stol(found[1]);
}

// A windowed run of the real game for that many frames at a fixed frame time; its log.
std::string LogOfWindowedRun(int frames) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("gymkeeper-startup-log-" + std::to_string(::getpid()) + "-" + std::to_string(frames));
  std::filesystem::remove_all(data);
  const auto run = RunCommand(
      "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 "
      "1280x1024x24' " GYMKEEPER_BINARY " --dt 0.0166667 --seed 1 --frames " +
      std::to_string(frames) + " --data-dir " + data.string());
  const std::string log = ReadBytes(data / "logs" / "gymkeeper.log");
  std::filesystem::remove_all(data);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("running headless"), std::string::npos) << run.output;
  return log;
}

// The start-up figures the benches read off a windowed run's log: the loader's logo at once, the gym once
// the loader's panel no longer covers it. Its logo, fade and gauge take three seconds of frames and the
// main scene a few more to load the gym: at 60 frames a second the gym is there by frame 260, not by 200,
// though it is loaded behind the panel from about frame 120 on.
TEST(StartUpLog, TheFirstGymFrameIsLoggedWhenTheGymShowsNotBehindTheSplash) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run on this machine";
  const std::string splash = LogOfWindowedRun(200);
  EXPECT_GE(ShownAt(splash, "first frame"), 0) << splash.substr(0, 2000);
  EXPECT_EQ(ShownAt(splash, "first gym frame"), -1) << splash.substr(0, 2000);

  const std::string gym = LogOfWindowedRun(260);
  const long first = ShownAt(gym, "first frame");
  const long shown = ShownAt(gym, "first gym frame");
  ASSERT_GE(first, 0) << gym.substr(0, 2000);
  EXPECT_GT(shown, first) << gym.substr(0, 2000);
  EXPECT_EQ(gym.find("first gym frame", gym.find("first gym frame") + 1), std::string::npos)
      << "logged twice";
}

}  // namespace
