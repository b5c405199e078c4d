// A SQLite file layer over the default one that fails on demand as a full disk or a failing device
// does, for the store's trouble tests: while it lives it is the default layer of every connection
// opened, and the faults apply to the files those connections open. One at a time; main thread only.
#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace slugger::testing_support {

// Slips a pass-through layer between SQLite and its default file layer. The constructor copies the
// default layer's table, swaps in its own open and last-error calls and registers the copy as
// default; each file opened through it then wraps the real file and forwards every call. File
// callbacks receive no layer pointer, so they find the chosen fault through one static pointer to
// the living instance. Connections must be closed before the instance goes, since SQLite keeps
// pointing at the registered table.
class FaultyVfs {
 public:
  enum class Fault {
    None,
    // No write can grow a file: writes fail with SQLITE_FULL, the shared-memory index cannot grow
    // (as the unix layer reports it), and the system error is ENOSPC.
    DiskFull,
    // Reading the database file fails, as a failing device does; the system error is EIO.
    ReadError,
  };

  FaultyVfs() {
    // Looked up before registering: afterwards the default would be this layer itself, and opens
    // would call themselves without end.
    _real = sqlite3_vfs_find(nullptr);
    // Calls not replaced below, such as deleting a file or resolving a path, run the default
    // layer's code directly, so no fault reaches them.
    _vfs = *_real;
    _vfs.zName = "faulty";
    // SQLite allocates this many bytes per open file: the wrapper first, then room for the real
    // layer's own file. With 8-byte pointers the wrapper takes 24 bytes, so the real file starts
    // at byte 24.
    _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
    _vfs.xOpen = &FaultyVfs::Open;
    _vfs.xGetLastError = &FaultyVfs::GetLastError;
    _vfs.pNext = nullptr;
    Active() = this;
    sqlite3_vfs_register(&_vfs, /*makeDflt=*/1);
  }
  ~FaultyVfs() {
    // SQLite picks another registered layer as default once this one is gone.
    sqlite3_vfs_unregister(&_vfs);
    Active() = nullptr;
  }
  // SQLite holds the address of the member table, and a copy's destructor would clear the active
  // pointer under the original.
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  // Takes effect from the next call, on files already open too, because callbacks read the fault
  // each time; None ends the trouble.
  void Set(Fault fault) { _fault = fault; }

 private:
  struct File {
    // Must stay first: SQLite's file pointer is cast straight to this struct.
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDb;
  };

  static FaultyVfs*& Active() {
    static FaultyVfs* active = nullptr;
    return active;
  }
  static Fault Now() { return Active() ? Active()->_fault : Fault::None; }
  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File* faulty = reinterpret_cast<File*>(file);
    // SQLite closes a file only if its methods are set, so a failed open leaves them null and no
    // close follows.
    faulty->base.pMethods = nullptr;
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    faulty->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    sqlite3_vfs* real = Active()->_real;
    const int rc = real->xOpen(real, name, faulty->real, flags, outFlags);
    if (rc == SQLITE_OK) faulty->base.pMethods = &METHODS;
    return rc;
  }

  static int GetLastError(sqlite3_vfs*, int size, char* text) {
    // An active fault answers with its own error code whatever failed last, and leaves the text
    // buffer untouched.
    switch (Now()) {
      case Fault::DiskFull: return ENOSPC;
      case Fault::ReadError: return EIO;
      case Fault::None: break;
    }
    sqlite3_vfs* real = Active()->_real;
    return real->xGetLastError ? real->xGetLastError(real, size, text) : 0;
  }

  static int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
  static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // Journal and write-ahead log files stay readable; only files opened as a main database fail.
    if (Now() == Fault::ReadError && reinterpret_cast<File*>(file)->mainDb) return SQLITE_IOERR_READ;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
  }
  static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Checked without looking at the offset, so overwriting existing bytes fails as well, and
    // nothing is partly written.
    if (Now() == Fault::DiskFull) return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
  }
  static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
  }
  static int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
  static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
  }
  static int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
  static int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
  static int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
  }
  static int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
  }
  static int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
  static int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
  }
  static int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out) {
    // Mapping index regions that already exist, with extend zero, still goes through.
    if (Now() == Fault::DiskFull && extend) return SQLITE_IOERR_SHMSIZE;
    return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, out);
  }
  static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
  static int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
  }
  static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
  }
  static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
  }

  // Entries are positional and must keep the order of SQLite's struct. Version 3 promises the
  // shared-memory and fetch calls, which are forwarded without checking the real file's version,
  // so the default layer has to provide them.
  static constexpr sqlite3_io_methods METHODS = {3,
                                                 &Close,
                                                 &Read,
                                                 &Write,
                                                 &Truncate,
                                                 &Sync,
                                                 &FileSize,
                                                 &Lock,
                                                 &Unlock,
                                                 &CheckReservedLock,
                                                 &FileControl,
                                                 &SectorSize,
                                                 &DeviceCharacteristics,
                                                 &ShmMap,
                                                 &ShmLock,
                                                 &ShmBarrier,
                                                 &ShmUnmap,
                                                 &Fetch,
                                                 &Unfetch};

  sqlite3_vfs* _real = nullptr;
  sqlite3_vfs _vfs{};
  Fault _fault = Fault::None;
};

}  // namespace slugger::testing_support
