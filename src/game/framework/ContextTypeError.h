#pragma once

#include <stdexcept>
#include <string>

namespace Game {

// Raised by Context::Get<T>() when the entry under T holds an object that is not a T (only possible
// with InstallByType).
class ContextTypeError : public std::logic_error {
 public:
  explicit ContextTypeError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Game
