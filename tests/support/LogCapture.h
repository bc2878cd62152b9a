#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/EngineLog.h"

namespace testing_support {

// Collects what the engine log writes while it lives, every line with its type and the warnings on their
// own; the console stays quiet meanwhile.
class LogCapture {
 public:
  struct Line {
    engine::LogType type;
    std::string condition;
  };

  LogCapture() {
    engine::EngineLog::SetConsoleEnabled(false);
    _id = engine::EngineLog::AddReceiver(
        [this](engine::LogType type, const std::string& condition, const std::string&) {
          lines.push_back({type, condition});
          if (type == engine::LogType::Warning) warnings.push_back(condition);
        });
  }
  ~LogCapture() {
    engine::EngineLog::RemoveReceiver(_id);
    engine::EngineLog::SetConsoleEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // How many times this warning was written.
  int Count(const std::string& warning) const {
    return static_cast<int>(std::count(warnings.begin(), warnings.end(), warning));
  }

  std::vector<Line> lines;
  std::vector<std::string> warnings;

 private:
  engine::EngineLog::ReceiverId _id = 0;
};

}  // namespace testing_support
