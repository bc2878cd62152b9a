/*
 * Puts a SQLite file system in front of the default one that passes file calls on, except that
 * writes return SQLITE_FULL while a flag is set and memory mapping is declined. The constructor
 * copies the real file system's table and swaps in Open, which places a small object ahead of the
 * real file's and attaches kMethods to it. Each forwarding method then reaches the real file
 * through Real. The flag and gReal are shared by the whole process, so two instances alive at once
 * would affect each other. Connections opened through an instance must be closed before it is
 * destroyed.
 */
#include "support/FailingWriteVfs.h"

#include <cstring>

namespace testing_support {
namespace {

// Our file object: SQLite allocates szOsFile bytes; the real file's object follows ours.
struct ShimFile {
  // Has to be the first member: SQLite holds a sqlite3_file pointer to this object, and the casts
  // to ShimFile rely on both having the same address.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<ShimFile*>(file)->real;
}

int Close(sqlite3_file* f) {
  // The real file has no method table if its open failed early, and then there is nothing to
  // close.
  return Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Tested before the real call, so a failed write changes no bytes on disk. The flag is read on
  // every write and can thus flip while a connection is open; reads, truncation and syncs keep
  // working meanwhile.
  if (FailingWriteVfs::failing()) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
// No memory-mapped reads, so every read goes through Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;
  // Success with a null pointer means that no mapping is available, not an error, and SQLite then
  // falls back to xRead.
  return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
  return SQLITE_OK;
}

const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

// Set by the constructor before registration, because Open needs the real file system as soon as
// SQLite can call it.
sqlite3_vfs* gReal = nullptr;

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // The real object starts right behind ours, in the extra room that the constructor's szOsFile
  // asks for. With a 16-byte ShimFile and a real size of 120, SQLite allocates 136 bytes and the
  // real file begins at byte 16.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  // Zeroed so that pMethods reads as null below if xOpen fails before setting it.
  std::memset(shim->real, 0, static_cast<size_t>(gReal->szOsFile));
  const int result = gReal->xOpen(gReal, name, shim->real, flags, outFlags);
  // SQLite calls xClose only when pMethods is set, which must then close the real file too.
  shim->base.pMethods = shim->real->pMethods ? &kMethods : nullptr;
  return result;
}

}  // namespace

std::atomic<bool>& FailingWriteVfs::failing() {
  // Static because Write is a plain function with no instance at hand, and atomic because
  // connections may write on other threads than the one that sets it.
  static std::atomic<bool> fail{false};
  return fail;
}

FailingWriteVfs::FailingWriteVfs() : _real(sqlite3_vfs_find(nullptr)) {
  gReal = _real;
  // The copy keeps the real functions for everything not replaced below, such as deleting files or
  // checking that they exist.
  _vfs = *_real;
  _vfs.zName = "failing-writes";
  _vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + _real->szOsFile;
  _vfs.xOpen = Open;
  sqlite3_vfs_register(&_vfs, /*makeDflt=*/1);
  failing() = false;
}

FailingWriteVfs::~FailingWriteVfs() {
  failing() = false;
  sqlite3_vfs_unregister(&_vfs);
  // Registering an already registered file system again is allowed, and here makes the real one
  // the default once more.
  sqlite3_vfs_register(_real, /*makeDflt=*/1);
}

}  // namespace testing_support
