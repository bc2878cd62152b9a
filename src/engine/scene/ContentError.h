#pragma once

#include <stdexcept>

namespace engine {

// A content file that is missing or cannot be read as what it should be. The message names the file and
// what is wrong with it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
