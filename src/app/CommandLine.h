#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace app {

// What the gymkeeper command line asked for.
struct Options {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  std::optional<float> dt;        // fixed frame time; headless defaults to 1/60 s
  std::filesystem::path dataDir;  // empty: the default data dir
  std::optional<uint32_t> seed;
  std::filesystem::path screenshot;
  std::filesystem::path contentDir;               // empty: the built-in content dir
  std::filesystem::path record;                   // empty: no input recording
  std::filesystem::path replay;                   // empty: live input
  std::filesystem::path dumpState;                // empty: no state dump
  bool noFrameLimit = false;                      // windowed frames follow each other without pacing
  std::optional<std::pair<int, int>> windowSize;  // width and height; empty: the game's own size
  bool autoplay = false;                          // the built-in player makes the input
  std::filesystem::path timeline;                 // empty: no timeline
  bool help = false;
};

// A flag or value the command line does not accept; the message is the one line shown to the user.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Options ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// Refuses a bad command line, whichever step found it: the one line on stderr; returns the exit code, 2.
int RefuseCommandLine(const UsageError& error);

}  // namespace app
