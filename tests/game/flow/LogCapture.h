#pragma once

#include <string>
#include <vector>

#include "engine/EngineLog.h"

namespace Game {

// Collects what the engine log writes while it lives; the console stays quiet meanwhile.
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
        });
  }
  ~LogCapture() {
    engine::EngineLog::RemoveReceiver(_id);
    engine::EngineLog::SetConsoleEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> lines;

 private:
  engine::EngineLog::ReceiverId _id = 0;
};

}  // namespace Game
