// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace SQLite {
class Database;
}

namespace store {

// Gives back to the file system the space that deletes freed, without rewriting the whole
// file on every delete. Deleted text is never left readable in the free pages meanwhile: every
// connection runs with secure_delete, which overwrites what is deleted. A file that reclaims
// incrementally gives back a bounded number of pages a call; any other file is rewritten once,
// when much of it is free, into one that reclaims incrementally from then on. False when the
// space could not be given back (nothing else is wrong then).
[[nodiscard]] bool reclaimFreedSpace(SQLite::Database& database) noexcept;

} // namespace store
