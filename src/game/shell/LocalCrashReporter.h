#pragma once

#include "game/shell/ICrashReporter.h"

// Writes the lines it is given to the analytics journal.
class LocalCrashReporter : public ICrashReporter {
 public:
  void Log(const std::string& line) override;
};
