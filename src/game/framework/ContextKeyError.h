#pragma once

#include <stdexcept>
#include <string>

namespace Game {

// Raised by Context::Get when nothing is installed under exactly the requested class: a service was
// asked for before whoever provides it installed it.
class ContextKeyError : public std::logic_error {
 public:
  explicit ContextKeyError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Game
