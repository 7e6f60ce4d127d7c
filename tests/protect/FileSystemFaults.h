// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Stands in for the C library's file-system calls in this test program (open, read, write,
// flush, rename, remove, truncate, mode changes, folders; from our code, SQLite and the C++
// library alike), so that a test can end the process at the n-th call, as a kill or a power
// cut would, or make the n-th call fail with an error.
namespace faults {

// What happens at the armed call.
enum class Action { None, Kill, Fail };

// Counts calls from now on and acts at call number `at` (1 is the first): Kill ends the
// process at once with kKilledStatus, without unwinding; Fail makes that call fail with
// `error` (ENOSPC on a call that reads is given as EIO). `every` makes every call from `at`
// on fail, not only that one.
void arm(Action action, long at, int error = 0, bool every = false);
// Stops counting and acting.
void disarm();
// The calls counted since arm().
[[nodiscard]] long calls();
// Whether the armed call was reached.
[[nodiscard]] bool reached();
// Whether the last call made to fail was one that reads (opening for reading included).
[[nodiscard]] bool lastStruckWasRead();

inline constexpr int kKilledStatus = 86;

} // namespace faults
