#pragma once

#include <filesystem>
#include <utility>

#include "engine/scene/Resources.h"

namespace testing_support {

// Points the content root somewhere for one test and puts the previous root back afterwards, however
// the test ends.
class ScopedContentRoot {
 public:
  explicit ScopedContentRoot(std::filesystem::path root) : _previous(engine::Resources::ContentRoot()) {
    engine::Resources::SetContentRoot(std::move(root));
  }
  ~ScopedContentRoot() { engine::Resources::SetContentRoot(_previous); }
  ScopedContentRoot(const ScopedContentRoot&) = delete;
  ScopedContentRoot& operator=(const ScopedContentRoot&) = delete;

 private:
  std::filesystem::path _previous;
};

}  // namespace testing_support
