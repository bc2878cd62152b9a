#pragma once

#include <filesystem>

namespace engine {

// File steps that a kill at any moment cannot leave half done: the target either does not exist yet or
// holds the whole new content.
class SafeFile {
 public:
  // Copies from to target (which must not exist) through a temporary name beside it: the copy is
  // flushed to disk before it takes its name. Throws std::filesystem::filesystem_error or
  // std::runtime_error.
  static void Copy(const std::filesystem::path& from, const std::filesystem::path& target);
  // Renames from over target and flushes the folder, so the new name survives a power cut too.
  static void Replace(const std::filesystem::path& from, const std::filesystem::path& target);
  // Flushes a file's content, or a folder's entries, to disk.
  static void Sync(const std::filesystem::path& path);
};

}  // namespace engine
