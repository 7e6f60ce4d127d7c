// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sheet {

// The one rule for how much of a stored value any screen or the sheet lays out. A value may be
// of any length (a loaded file); text layout grows with the square of a line's length when it
// has no spaces, so only a first part is shown, never cutting a character in two, and the value
// itself is kept whole.

// A list row, a search result, a recipient: a few lines.
inline constexpr std::size_t kRowLength = 200;
// The detail pane at first, and each "show more" after: a screenful.
inline constexpr std::size_t kPaneLength = 2000;
// One cell or wallet-card line of the printed plan: the longest note an entry field takes (a
// taller row is split across pages); only a longer loaded value is cut.
inline constexpr std::size_t kSheetCellLength = 4000;

// Where `text` is cut to show at most `limit` code units, on a character boundary: `text.size()`
// when it fits. Works on UTF-8 (char) and UTF-16 (char16_t).
template <typename Char>
[[nodiscard]] constexpr std::size_t shownLength(std::basic_string_view<Char> text,
                                                std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    std::size_t cut = limit;
    if constexpr (sizeof(Char) == 1) {
        // Back to the first byte of a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U)
            --cut;
    } else {
        // Not between the two halves of a surrogate pair.
        if (cut > 0 && text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF)
            --cut;
    }
    return cut;
}

// `text` as shown within `limit`: itself when it fits, else its first part and `continuation`.
[[nodiscard]] std::string shownPart(std::string_view text, std::size_t limit,
                                    std::string_view continuation);

} // namespace sheet
