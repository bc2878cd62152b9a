#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The one line a headless run keeps redrawn in place on a terminal: simulated time, gym, level, progress
// and cash. Silent when the output is not a terminal, so logs and pipes get no control characters.
class ProgressLine {
 public:
  // Writes to out only when it is a terminal.
  explicit ProgressLine(std::FILE* out);

  // After every frame; redraws at most five times a real second.
  void AfterFrame(double seconds);
  // Ends the line so that whatever follows starts on a line of its own.
  void Finish();

  // "12:05 gym 2 level 3 progress 4 cash 120" for that time and dump.
  static std::string Text(double seconds, const nlohmann::ordered_json& dump);

 private:
  std::FILE* _out;
  bool _drawn = false;
  std::chrono::steady_clock::time_point _lastDrawn{};
};

}  // namespace app
