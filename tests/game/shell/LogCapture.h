#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineLog.h"

namespace testing_support {

// Collects the warnings written to the engine log while it lives; the console stays quiet.
class LogCapture {
 public:
  LogCapture() {
    engine::EngineLog::SetConsoleEnabled(false);
    _id = engine::EngineLog::AddReceiver(
        [this](engine::LogType type, const std::string& text, const std::string&) {
          if (type == engine::LogType::Warning) warnings.push_back(text);
        });
  }
  ~LogCapture() {
    engine::EngineLog::RemoveReceiver(_id);
    engine::EngineLog::SetConsoleEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(const std::string& warning) const {
    return static_cast<int>(std::count(warnings.begin(), warnings.end(), warning));
  }

  std::vector<std::string> warnings;

 private:
  engine::EngineLog::ReceiverId _id = 0;
};

}  // namespace testing_support
