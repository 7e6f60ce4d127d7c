// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#include "FaultyFiles.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace storetest {

namespace {

// What the one FaultyFiles in scope asked for.
struct Plan {
    // The VFS that does the actual work; a non-null value also marks that a FaultyFiles is in
    // scope.
    sqlite3_vfs* real = nullptr;
    std::string pathPart;
    FaultyFiles::Fault fault = FaultyFiles::Fault::Fail;
    std::uint64_t at = 0;
    int ioError = SQLITE_IOERR;
    std::uint64_t calls = 0;
    bool faulted = false;
    std::function<void(std::uint64_t)> hook;
};

Plan plan;
sqlite3_vfs faultyVfs;

// The file as SQLite holds it: our header, then the real file's own storage.
struct WatchedFile {
    // Must stay the first member: SQLite hands back a pointer to it, and realOf and watchedOf cast
    // that pointer to the whole WatchedFile.
    sqlite3_file base;
    sqlite3_file* real;
    bool watched;
};

// A null path, which SQLite passes for temporary files, is not watched. The match is a plain
// substring, so a database's path also catches its rollback journal, whose name begins with it.
bool watches(const char* path) {
    return path != nullptr && std::strstr(path, plan.pathPart.c_str()) != nullptr;
}

// Counts a call and says whether it meets the fault; `ownError` is the call's kind of I/O error.
int fault(bool watched, int ownError, bool isWrite) {
    // A full storage refuses only what would take more room.
    if (!watched || (plan.ioError == SQLITE_FULL && !isWrite)) {
        return SQLITE_OK;
    }
    ++plan.calls;
    // The hook runs before the fault is decided, so it also sees the call that fails or ends the
    // process.
    if (plan.hook) {
        plan.hook(plan.calls);
    }
    // With `at` 3, Fail refuses calls 3, 4, 5 and on, while FailOnce refuses 3 and lets 4 through;
    // Kill acts on reaching 3.
    const bool failing = plan.at != 0 && (plan.calls == plan.at ||
                                          (plan.fault == FaultyFiles::Fault::Fail &&
                                           plan.calls > plan.at));
    if (!failing) {
        return SQLITE_OK;
    }
    // The process ends before the real call is made, and _exit runs no destructors or exit
    // handlers, so SQLite gets no chance to roll back or close.
    if (plan.fault == FaultyFiles::Fault::Kill) {
        ::_exit(99);
    }
    plan.faulted = true;
    return plan.ioError == SQLITE_FULL ? SQLITE_FULL : ownError;
}

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file)->real;
}
bool watchedOf(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file)->watched;
}

int fileClose(sqlite3_file* file) {
    sqlite3_file* real = realOf(file);
    return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}
int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // A refused read returns before the real file is touched, leaving the buffer as it was.
    if (const int rc = fault(watchedOf(file), SQLITE_IOERR_READ, false); rc != SQLITE_OK) {
        return rc;
    }
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}
int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Passing true makes this count under SQLITE_FULL as well; nothing of a refused write reaches
    // the real file.
    if (const int rc = fault(watchedOf(file), SQLITE_IOERR_WRITE, true); rc != SQLITE_OK) {
        return rc;
    }
    return realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int rc = fault(watchedOf(file), SQLITE_IOERR_TRUNCATE, true); rc != SQLITE_OK) {
        return rc;
    }
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int fileSync(sqlite3_file* file, int flags) {
    if (const int rc = fault(watchedOf(file), SQLITE_IOERR_FSYNC, false); rc != SQLITE_OK) {
        return rc;
    }
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    // Sizes, locks, controls and shared memory go straight to the real file, uncounted, so they do
    // not shift the number of a watched call.
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int fileLock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int fileUnlock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int fileCheckLock(sqlite3_file* file, int* out) {
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int fileControl(sqlite3_file* file, int op, void* arg) {
    return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
}
int fileSectorSize(sqlite3_file* file) {
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, out);
}
int fileShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* file) {
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}
int fileShmUnmap(sqlite3_file* file, int deleteFlag) {
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag);
}
int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    // No memory-mapped reads: every read goes through fileRead, where it can fail.
    (void)file;
    (void)offset;
    (void)amount;
    *out = nullptr;
    // OK with a null pointer tells SQLite that nothing is mapped and that it has to use xRead.
    return SQLITE_OK;
}
int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    (void)file;
    (void)offset;
    (void)pointer;
    return SQLITE_OK;
}

// Filled by position, so the order must match sqlite3_io_methods. Version 3 is what makes SQLite
// look at the last two entries, fetch and unfetch.
const sqlite3_io_methods kMethods{
    3,           fileClose,       fileRead,   fileWrite,      fileTruncate,
    fileSync,    fileSize,        fileLock,   fileUnlock,     fileCheckLock,
    fileControl, fileSectorSize,  fileDeviceCharacteristics,  fileShmMap,
    fileShmLock, fileShmBarrier,  fileShmUnmap, fileFetch,    fileUnfetch,
};

int vfsOpen(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    // The real file begins right after our header in the same block, which szOsFile makes large
    // enough for both.
    watched->real = reinterpret_cast<sqlite3_file*>(watched + 1);
    watched->watched = watches(name);
    watched->base.pMethods = nullptr;
    const int rc = plan.real->xOpen(plan.real, name, watched->real, flags, outFlags);
    // The real method table decides, not rc: SQLite calls xClose whenever pMethods is set, even
    // after a failed open, and the real file then needs that close.
    if (watched->real->pMethods != nullptr) {
        watched->base.pMethods = &kMethods;
    }
    return rc;
}
int vfsDelete(sqlite3_vfs* /*vfs*/, const char* name, int syncDir) {
    if (const int rc = fault(watches(name), SQLITE_IOERR_DELETE, false); rc != SQLITE_OK) {
        return rc;
    }
    return plan.real->xDelete(plan.real, name, syncDir);
}
int vfsAccess(sqlite3_vfs* /*vfs*/, const char* name, int flags, int* out) {
    return plan.real->xAccess(plan.real, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs* /*vfs*/, const char* name, int size, char* out) {
    return plan.real->xFullPathname(plan.real, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs* /*vfs*/, const char* name) {
    return plan.real->xDlOpen(plan.real, name);
}
void vfsDlError(sqlite3_vfs* /*vfs*/, int size, char* out) {
    plan.real->xDlError(plan.real, size, out);
}
void (*vfsDlSym(sqlite3_vfs* /*vfs*/, void* handle, const char* symbol))() {
    return plan.real->xDlSym(plan.real, handle, symbol);
}
void vfsDlClose(sqlite3_vfs* /*vfs*/, void* handle) {
    plan.real->xDlClose(plan.real, handle);
}
int vfsRandomness(sqlite3_vfs* /*vfs*/, int size, char* out) {
    return plan.real->xRandomness(plan.real, size, out);
}
int vfsSleep(sqlite3_vfs* /*vfs*/, int microseconds) {
    return plan.real->xSleep(plan.real, microseconds);
}
int vfsCurrentTime(sqlite3_vfs* /*vfs*/, double* out) {
    return plan.real->xCurrentTime(plan.real, out);
}
int vfsGetLastError(sqlite3_vfs* /*vfs*/, int size, char* out) {
    return plan.real->xGetLastError(plan.real, size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs* /*vfs*/, sqlite3_int64* out) {
    return plan.real->xCurrentTimeInt64(plan.real, out);
}

} // namespace

FaultyFiles::FaultyFiles(std::string pathPart, Fault fault, std::uint64_t at, int ioError) {
    // The plan and the VFS are shared, so a second object would overwrite the first one's count
    // and real VFS.
    if (plan.real != nullptr) {
        throw std::logic_error("one FaultyFiles at a time");
    }
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    plan = Plan{real, std::move(pathPart), fault, at, ioError, 0, false, {}};
    // Copying first keeps values such as the longest path name; the fields below are then
    // replaced.
    faultyVfs = *real;
    // Version 2 includes xCurrentTimeInt64 and ends before the system-call members, whose copied
    // pointers SQLite then does not use.
    faultyVfs.iVersion = 2;
    faultyVfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + real->szOsFile;
    faultyVfs.zName = "ovri-faulty";
    faultyVfs.pNext = nullptr;
    faultyVfs.pAppData = nullptr;
    faultyVfs.xOpen = vfsOpen;
    faultyVfs.xDelete = vfsDelete;
    faultyVfs.xAccess = vfsAccess;
    faultyVfs.xFullPathname = vfsFullPathname;
    faultyVfs.xDlOpen = vfsDlOpen;
    faultyVfs.xDlError = vfsDlError;
    faultyVfs.xDlSym = vfsDlSym;
    faultyVfs.xDlClose = vfsDlClose;
    faultyVfs.xRandomness = vfsRandomness;
    faultyVfs.xSleep = vfsSleep;
    faultyVfs.xCurrentTime = vfsCurrentTime;
    faultyVfs.xGetLastError = vfsGetLastError;
    faultyVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 1 makes this the default, so connections opened without naming a VFS pass through it.
    sqlite3_vfs_register(&faultyVfs, 1);
}

FaultyFiles::~FaultyFiles() {
    // The real VFS becomes the default again before the plan is cleared, as plan.real is the
    // pointer kept to it. Connections opened through this VFS must be closed by then, since a
    // later deletion would go through a null plan.real.
    sqlite3_vfs_unregister(&faultyVfs);
    sqlite3_vfs_register(plan.real, 1);
    plan = Plan{};
}

void FaultyFiles::onEveryCall(std::function<void(std::uint64_t call)> hook) {
    plan.hook = std::move(hook);
}

std::uint64_t FaultyFiles::calls() const {
    return plan.calls;
}

bool FaultyFiles::faulted() const {
    return plan.faulted;
}

namespace {

sqlite3_mem_methods realAllocator;
std::uint64_t allocationCount = 0;
std::uint64_t failingAllocation = 0;

bool allocationFails() {
    ++allocationCount;
    // The comparison makes the failure last: with 2, allocation 1 succeeds, and 2 and those after
    // it return null.
    return failingAllocation != 0 && allocationCount >= failingAllocation;
}
void* failingMalloc(int bytes) {
    return allocationFails() ? nullptr : realAllocator.xMalloc(bytes);
}
void* failingRealloc(void* pointer, int bytes) {
    // A null result leaves the old block allocated and still SQLite's, as the contract of realloc
    // asks.
    return allocationFails() ? nullptr : realAllocator.xRealloc(pointer, bytes);
}

void installAllocator(const sqlite3_mem_methods* methods) {
    // SQLite accepts a new allocator only while shut down. It copies the struct, so the caller's
    // may be a local.
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_MALLOC, methods);
    sqlite3_initialize();
}

} // namespace

FailingAllocations::FailingAllocations(std::uint64_t at) {
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_GETMALLOC, &realAllocator);
    // Set before installAllocator, because what sqlite3_initialize allocates already counts.
    allocationCount = 0;
    failingAllocation = at;
    // The copy keeps the real xFree and xSize, so blocks are released by the allocator that made
    // them.
    sqlite3_mem_methods failing = realAllocator;
    failing.xMalloc = failingMalloc;
    failing.xRealloc = failingRealloc;
    installAllocator(&failing);
}

FailingAllocations::~FailingAllocations() {
    failingAllocation = 0;
    installAllocator(&realAllocator);
}

std::uint64_t FailingAllocations::allocations() const {
    return allocationCount;
}

} // namespace storetest
