/*
 * Builds a folder path from the suite, test and process id, so test processes running at once do
 * not share files; construction also clears leftovers under that name.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace engine {

// A fresh folder named after the running test, removed again when the test ends.
class ScopedTempDir {
 public:
  ScopedTempDir() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "gymkeeper-" + std::string(test ? test->test_suite_name() : "test") + "-" +
                       std::string(test ? test->name() : "") + "-" + std::to_string(getpid());
    // Parameterised test names contain slashes, which would otherwise split the name into nested
    // folders.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~ScopedTempDir() {
    // Taking an error code keeps a failed delete from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace engine
