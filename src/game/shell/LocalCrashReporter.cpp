/*
 * Forwards each line unchanged to the journal under one fixed service name.
 */
#include "game/shell/LocalCrashReporter.h"

#include "game/shell/AnalyticsJournal.h"

void LocalCrashReporter::Log(const std::string& line) {
  AnalyticsJournal::Write("crash_reporting", "log", line);
}
