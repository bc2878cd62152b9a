#pragma once

#include <string>

// The crash-reporting service: log lines kept with a crash.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void Log(const std::string& line) = 0;
};
