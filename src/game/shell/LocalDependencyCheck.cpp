/*
 * Journals the check, then delivers the status through a short-lived worker thread.
 */
#include "game/shell/LocalDependencyCheck.h"

#include <thread>
#include <utility>

#include "game/shell/AnalyticsJournal.h"

void LocalDependencyCheck::CheckAndFixDependenciesAsync(
    std::function<void(const std::string& status)> onAnswer) {
  AnalyticsJournal::Write("dependency_check", "check_and_fix", "", {{"status", _status}});
  std::thread worker([status = _status, onAnswer = std::move(onAnswer)] { onAnswer(status); });
  // Waits for the callback to finish, so a caller must not hold a lock it needs.
  worker.join();
}
