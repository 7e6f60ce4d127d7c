#pragma once

// The pictures and their rule come with the writes, so that a caller of either names one header.
#include "store/CheckmarkPictures.h"

#include <cstdint>
#include <optional>
#include <string>

namespace store {

class Connection;

// The checklist's tick: writes the next picture after `current` (open -> done -> n/a -> open;
// shipped stays shipped) with its own statement and returns it; std::nullopt, and nothing
// written, for a picture that is none of the six. StoreError when the statement fails.
[[nodiscard]] std::optional<std::string>
advanceCheckmark(Connection& connection, std::int64_t rowId, const std::string& current);

// Sets one row back to open, shipped or user as it was. StoreError when the statement fails.
void resetCheckmark(Connection& connection, std::int64_t rowId, const std::string& current);

} // namespace store
