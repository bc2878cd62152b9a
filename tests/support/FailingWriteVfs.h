#pragma once

#include <sqlite3.h>

#include <atomic>

namespace testing_support {

// While alive, SQLite's default file system is a thin layer over the real one whose writes fail with
// "database or disk is full" whenever Fail(true) was called: a full disk on demand, for connections
// opened after it was installed.
class FailingWriteVfs {
 public:
  FailingWriteVfs();
  ~FailingWriteVfs();
  FailingWriteVfs(const FailingWriteVfs&) = delete;
  FailingWriteVfs& operator=(const FailingWriteVfs&) = delete;

  void Fail(bool fail) { failing() = fail; }

  static std::atomic<bool>& failing();

 private:
  sqlite3_vfs _vfs{};
  sqlite3_vfs* _real = nullptr;
};

}  // namespace testing_support
