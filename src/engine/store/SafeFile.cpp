/*
 * Copy fills and syncs a temporary sibling, then hands it to Replace, whose rename and folder sync
 * make the finished file's name durable.
 */
#include "engine/store/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

void SafeFile::Copy(const std::filesystem::path& from, const std::filesystem::path& target) {
  if (std::filesystem::exists(target))
    throw std::runtime_error("cannot copy " + from.string() + ": " + target.string() + " exists already");
  // A sibling stays on the target's filesystem, which rename needs; a leftover from a stopped copy
  // is simply overwritten.
  std::filesystem::path partial = target;
  partial += ".partial";
  std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing);
  Sync(partial);
  Replace(partial, target);
}

void SafeFile::Replace(const std::filesystem::path& from, const std::filesystem::path& target) {
  std::filesystem::rename(from, target);
  // A bare file name has an empty parent path, which open would reject, so "." stands in.
  Sync(target.has_parent_path() ? target.parent_path() : std::filesystem::path("."));
}

void SafeFile::Sync(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    throw std::runtime_error("cannot open " + path.string() + " to flush it: " + std::strerror(errno));
  const int result = ::fsync(fd);
  // Saved first because close may change errno.
  const int error = errno;
  ::close(fd);
  if (result != 0) throw std::runtime_error("cannot flush " + path.string() + ": " + std::strerror(error));
}

}  // namespace engine
