#pragma once

#include <string>

#include "game/shell/IDependencyCheck.h"

// Answers "available" (or the status it was made with) from a worker thread, as the real check does. It
// has nothing to wait for, so the call returns once the worker has answered: the routine that polls the
// answer sees it on its first look, and runs with a fixed frame time stay the same from run to run.
class LocalDependencyCheck : public IDependencyCheck {
 public:
  explicit LocalDependencyCheck(std::string status = "available") : _status(std::move(status)) {}
  void CheckAndFixDependenciesAsync(std::function<void(const std::string& status)> onAnswer) override;

 private:
  std::string _status;
};
