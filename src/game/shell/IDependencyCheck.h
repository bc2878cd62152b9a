#pragma once

#include <functional>
#include <string>

// The analytics platform's dependency check. The answer ("available" when all is well, another status
// otherwise) arrives on a worker thread: the callback must only hand it over, never touch the game.
class IDependencyCheck {
 public:
  virtual ~IDependencyCheck() = default;
  virtual void CheckAndFixDependenciesAsync(std::function<void(const std::string& status)> onAnswer) = 0;
};
