// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
// No fortified wrappers here: this file defines the functions they would wrap.
#undef _FORTIFY_SOURCE
#include "FileSystemFaults.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstddef>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace faults {
namespace {

enum class Kind { Reads, Writes };

std::atomic<Action> g_action{Action::None};
std::atomic<long> g_calls{0};
std::atomic<long> g_at{0};
std::atomic<bool> g_reached{false};
std::atomic<bool> g_lastWasRead{false};
int g_error = 0;
bool g_every = false;

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether the call now made fails (errno set); ends the process when it is the one to kill.
bool strikes(Kind kind) {
    const Action action = g_action.load();
    if (action == Action::None)
        return false;
    const long call = ++g_calls;
    const long at = g_at.load();
    if (call < at || (call > at && !g_every))
        return false;
    g_reached = true;
    g_lastWasRead = kind == Kind::Reads;
    if (action == Action::Kill)
        ::_exit(kKilledStatus);
    errno = kind == Kind::Reads && g_error == ENOSPC ? EIO : g_error;
    return true;
}

} // namespace

void arm(Action action, long at, int error, bool every) {
    g_error = error;
    g_every = every;
    g_at = at;
    g_calls = 0;
    g_reached = false;
    g_action = action;
}

void disarm() {
    g_action = Action::None;
}

long calls() {
    return g_calls.load();
}

bool reached() {
    return g_reached.load();
}

bool lastStruckWasRead() {
    return g_lastWasRead.load();
}

} // namespace faults

using faults::Kind;
using faults::real;
using faults::strikes;

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (strikes((flags & O_ACCMODE) == O_RDONLY ? Kind::Reads : Kind::Writes))
        return -1;
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (strikes((flags & O_ACCMODE) == O_RDONLY ? Kind::Reads : Kind::Writes))
        return -1;
    static const auto next = real<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (strikes((flags & O_ACCMODE) == O_RDONLY ? Kind::Reads : Kind::Writes))
        return -1;
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

ssize_t read(int descriptor, void* buffer, size_t size) {
    if (strikes(Kind::Reads))
        return -1;
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    return next(descriptor, buffer, size);
}

ssize_t pread(int descriptor, void* buffer, size_t size, off_t offset) {
    if (strikes(Kind::Reads))
        return -1;
    static const auto next = real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return next(descriptor, buffer, size, offset);
}

ssize_t pread64(int descriptor, void* buffer, size_t size, off64_t offset) {
    if (strikes(Kind::Reads))
        return -1;
    static const auto next = real<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    return next(descriptor, buffer, size, offset);
}

ssize_t write(int descriptor, const void* buffer, size_t size) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return next(descriptor, buffer, size);
}

ssize_t pwrite(int descriptor, const void* buffer, size_t size, off_t offset) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return next(descriptor, buffer, size, offset);
}

ssize_t pwrite64(int descriptor, const void* buffer, size_t size, off64_t offset) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return next(descriptor, buffer, size, offset);
}

int fsync(int descriptor) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(int)>("fsync");
    return next(descriptor);
}

int fdatasync(int descriptor) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(int)>("fdatasync");
    return next(descriptor);
}

int ftruncate(int descriptor, off_t size) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(int, off_t)>("ftruncate");
    return next(descriptor, size);
}

int ftruncate64(int descriptor, off64_t size) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(int, off64_t)>("ftruncate64");
    return next(descriptor, size);
}

int rename(const char* from, const char* to) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

int unlink(const char* path) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(const char*)>("unlink");
    return next(path);
}

int unlinkat(int folder, const char* path, int flags) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(int, const char*, int)>("unlinkat");
    return next(folder, path, flags);
}

int remove(const char* path) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(const char*)>("remove");
    return next(path);
}

int mkdir(const char* path, mode_t mode) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(const char*, mode_t)>("mkdir");
    return next(path, mode);
}

int rmdir(const char* path) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(const char*)>("rmdir");
    return next(path);
}

int fchmod(int descriptor, mode_t mode) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(int, mode_t)>("fchmod");
    return next(descriptor, mode);
}

int chmod(const char* path, mode_t mode) {
    if (strikes(Kind::Writes))
        return -1;
    static const auto next = real<int (*)(const char*, mode_t)>("chmod");
    return next(path, mode);
}

int close(int descriptor) {
    // A kill may come between any two calls; a close itself never fails here, since a failed
    // close still frees the descriptor and a test could not tell the two apart.
    if (faults::g_action.load() == faults::Action::Kill)
        (void)strikes(Kind::Writes);
    static const auto next = real<int (*)(int)>("close");
    return next(descriptor);
}

} // extern "C"
