/*
 * Turns the argument list into an Options in one pass, and throws a UsageError at the first thing
 * it cannot accept, so a caller never gets a half-filled result. Each flag's own value is
 * converted and range-checked as it is met, through the small parsers at the top. Conflicts
 * between flags are looked at after the pass, which makes the order of the flags irrelevant.
 * RefuseCommandLine turns the error into output and an exit code.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace app {

namespace {

// The whole text has to be the number: "12x" stops before the end and is refused, as is an empty
// text. std::from_chars skips no leading space and takes no leading "+". For an unsigned T it
// takes no minus either, so a seed of "-1" is an error and does not wrap round to 4294967295.
template <class T>
T ParseNumber(const std::string& flag, const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) throw UsageError(flag + ": '" + text + "' is not a valid number");
  return value;
}

// Sane ranges, checked after conversion: a value that converts but falls outside (1e-50 rounds to a
// zero frame time, 1e39 to an infinite one, 1e300 seconds overflows the frame count) is refused.
constexpr double kMinFrameTime = 0.0001;
constexpr double kMaxFrameTime = 1.0;
// A run shorter than the shortest frame is no run. About 115 days of play at most; even at the shortest frame
// time the frame count fits in 64 bits.
constexpr double kMaxSeconds = 1.0e7;
// Well above what --seconds can ask for: the longest run at the shortest frame time is 1e7 /
// 0.0001 = 1e11 frames.
constexpr int64_t kMaxFrames = 1'000'000'000'000;
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

// "%g" keeps the limits short in messages: 0.0001 prints as "0.0001" and 1.0e7 as "1e+07", where
// std::to_string would pad both with zeros.
std::string Shortest(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A number within [min, max]; NaN and infinities are never within.
double ParseInRange(const std::string& flag, const std::string& text, double min, double max) {
  const double value = ParseNumber<double>(flag, text);
  // Written as a negated "inside" test because std::from_chars reads "nan" as a number, and value
  // < min || value > max would be false for it and let it through.
  if (!(value >= min && value <= max))
    throw UsageError(flag + ": '" + text + "' is out of range (" + Shortest(min) + " to " + Shortest(max) +
                     ")");
  return value;
}

// "WIDTHxHEIGHT", each side within the window limits.
std::pair<int, int> ParseWindowSize(const std::string& flag, const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) throw UsageError(flag + ": '" + text + "' is not WIDTHxHEIGHT");
  // Split at the first "x": "1280x720" gives 1280 and 720. In "1x2x3" the second part is "2x3",
  // which ParseNumber refuses, and a missing side is an empty text, refused too.
  const int width = ParseNumber<int>(flag, text.substr(0, x));
  const int height = ParseNumber<int>(flag, text.substr(x + 1));
  // The smaller side is held against the lower limit and the larger against the upper, which
  // covers both sides: 1280x32 fails on 32.
  if (std::min(width, height) < kMinWindowSide || std::max(width, height) > kMaxWindowSide)
    throw UsageError(flag + ": '" + text + "' is out of range (" + std::to_string(kMinWindowSide) + " to " +
                     std::to_string(kMaxWindowSide) + " a side)");
  return {width, height};
}

// Compares resolved paths, so "a.rec" and "./a.rec" match, and so does a symbolic link with its
// target. The weak form is needed because the file to record into may not exist yet. If resolving
// fails, the paths are compared as text after tidying.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code errorA;
  std::error_code errorB;
  const auto canonicalA = std::filesystem::weakly_canonical(std::filesystem::absolute(a, errorA), errorA);
  const auto canonicalB = std::filesystem::weakly_canonical(std::filesystem::absolute(b, errorB), errorB);
  if (errorA || errorB) return a.lexically_normal() == b.lexically_normal();
  return canonicalA == canonicalB;
}

}  // namespace

// Expects the arguments without the program's name, since the first element is read as a flag too.
// When a flag is repeated the last value wins, and an empty list gives the default Options.
Options ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Takes the next argument and moves i onto it, so the loop does not read it again as a flag.
    // It may be called once per flag. The argument is taken whatever it looks like: "--record
    // --headless" records into a file named "--headless".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(flag + ": missing value");
      return args[++i];
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--frames") {
      const int64_t frames = ParseNumber<int64_t>(flag, value());
      // value() has moved i on, so args[i] in the message is the number's text, while flag still
      // refers to the flag before it.
      if (frames < 1 || frames > kMaxFrames)
        throw UsageError(flag + ": '" + args[i] + "' is out of range (1 to " + std::to_string(kMaxFrames) +
                         ")");
      options.frames = frames;
    } else if (flag == "--seconds") {
      options.seconds = ParseInRange(flag, value(), kMinFrameTime, kMaxSeconds);
    } else if (flag == "--dt") {
      options.dt = static_cast<float>(ParseInRange(flag, value(), kMinFrameTime, kMaxFrameTime));
    } else if (flag == "--data-dir") {
      options.dataDir = value();
      if (options.dataDir.empty()) throw UsageError(flag + ": empty path");
    } else if (flag == "--seed") {
      options.seed = ParseNumber<uint32_t>(flag, value());
    } else if (flag == "--screenshot") {
      options.screenshot = value();
      if (options.screenshot.empty()) throw UsageError(flag + ": empty path");
    } else if (flag == "--content") {
      options.contentDir = value();
      if (options.contentDir.empty()) throw UsageError(flag + ": empty path");
    } else if (flag == "--record") {
      options.record = value();
      if (options.record.empty()) throw UsageError(flag + ": empty path");
    } else if (flag == "--replay") {
      options.replay = value();
      if (options.replay.empty()) throw UsageError(flag + ": empty path");
    } else if (flag == "--dump-state") {
      options.dumpState = value();
      if (options.dumpState.empty()) throw UsageError(flag + ": empty path");
    } else if (flag == "--autoplay") {
      options.autoplay = true;
    } else if (flag == "--timeline") {
      options.timeline = value();
      if (options.timeline.empty()) throw UsageError(flag + ": empty path");
    } else if (flag == "--no-frame-limit") {
      options.noFrameLimit = true;
    } else if (flag == "--window-size") {
      options.windowSize = ParseWindowSize(flag, value());
    } else if (flag == "--help" || flag == "-h") {
      // The pass goes on after this, so a bad flag elsewhere on the line still throws even when
      // help was asked for.
      options.help = true;
    } else {
      throw UsageError("unknown flag '" + flag + "'");
    }
  }
  if (options.frames && options.seconds) throw UsageError("--frames and --seconds cannot be used together");
  // Both would feed the same input queue.
  if (options.autoplay && !options.replay.empty())
    throw UsageError("--autoplay and --replay cannot be used together");
  // Recording into the file being replayed would empty it before it is read.
  if (!options.record.empty() && !options.replay.empty() && SameFile(options.record, options.replay))
    throw UsageError("--record and --replay name the same file");
  return options;
}

// The 2 sets a refused command line apart from the 1 that GameRun returns when content or an
// output file fails.
int RefuseCommandLine(const UsageError& error) {
  std::cerr << "gymkeeper: " << error.what() << "\n";
  return 2;
}

// Kept by hand beside ParseCommandLine: a flag added there has to be added here as well.
std::string UsageText() {
  return "usage: gymkeeper [--headless] [--frames N | --seconds S] [--dt S] [--data-dir DIR] [--seed N]\n"
         "                 [--screenshot FILE] [--content DIR] [--record FILE] [--replay FILE]\n"
         "                 [--dump-state FILE] [--autoplay] [--timeline FILE.csv] [--no-frame-limit]\n"
         "                 [--window-size WIDTHxHEIGHT]\n";
}

}  // namespace app
