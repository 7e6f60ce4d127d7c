// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace storetest {

// Stands between SQLite and the files of this process for the time of the scope: the calls that
// SQLite makes on files whose path contains `pathPart` (reads, writes, truncations, flushes and
// deletions) are counted, and the one numbered `at` (from 1) meets a fault. A harness counts the
// calls of an operation once with `at` 0 (no fault), then runs it with a fault at every call.
class FaultyFiles {
public:
    enum class Fault {
        Fail,     // that call and every later one fails (a disk that went bad or full)
        FailOnce, // only that call fails (a transient read error)
        Kill,     // the process ends there at once, as a power cut or a kill would end it
    };
    // `ioError` is the result a failed call returns: SQLITE_IOERR (each call's own kind of it),
    // or SQLITE_FULL, which only writes and truncations meet and count.
    FaultyFiles(std::string pathPart, Fault fault, std::uint64_t at, int ioError);
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;
    ~FaultyFiles();

    // Runs `hook` with its number before every counted call (another program at work meanwhile).
    void onEveryCall(std::function<void(std::uint64_t call)> hook);

    // The calls counted so far.
    [[nodiscard]] std::uint64_t calls() const;
    // Whether a fault was met.
    [[nodiscard]] bool faulted() const;
};

} // namespace storetest

namespace storetest {

// Makes SQLite's allocation numbered `at` (from 1) fail, and every later one, for the time of the
// scope; `at` 0 only counts them. No connection may be open when it begins or ends (SQLite is
// shut down to change its allocator).
class FailingAllocations {
public:
    explicit FailingAllocations(std::uint64_t at);
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    ~FailingAllocations();

    // The allocations counted so far.
    [[nodiscard]] std::uint64_t allocations() const;
};

} // namespace storetest
