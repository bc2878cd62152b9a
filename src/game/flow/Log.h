#pragma once

#include <exception>
#include <string>

namespace Game {

// The game's logging facility; every line goes to the engine log, where the shell's receivers hear it.
class Log {
 public:
  // Gates Info only: warnings, errors and exceptions are always written.
  static inline bool IsLogsEnabled = true;

  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  // The exception's type and text, with the trace of where it is reported.
  static void Exception(const std::exception& exception);
};

}  // namespace Game
