#pragma once

#include <string>
#include <thread>

#include "game/shell/IDependencyCheck.h"

// Answers "available" (or the status it was made with) from a worker thread of its own, as the real
// check does. The thread is joined before the next check and when the check is destroyed.
class LocalDependencyCheck : public IDependencyCheck {
 public:
  explicit LocalDependencyCheck(std::string status = "available") : _status(std::move(status)) {}
  ~LocalDependencyCheck() override;
  void CheckAndFixDependenciesAsync(std::function<void(const std::string& status)> onAnswer) override;

 private:
  std::string _status;
  std::thread _worker;
};
