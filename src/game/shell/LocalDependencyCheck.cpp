#include "game/shell/LocalDependencyCheck.h"

#include <utility>

#include "game/shell/AnalyticsJournal.h"

LocalDependencyCheck::~LocalDependencyCheck() {
  if (_worker.joinable()) _worker.join();
}

void LocalDependencyCheck::CheckAndFixDependenciesAsync(
    std::function<void(const std::string& status)> onAnswer) {
  if (_worker.joinable()) _worker.join();
  AnalyticsJournal::Write("dependency_check", "check_and_fix", "", {{"status", _status}});
  _worker = std::thread([status = _status, onAnswer = std::move(onAnswer)] { onAnswer(status); });
}
