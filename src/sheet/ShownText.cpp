// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#include "sheet/ShownText.h"

namespace sheet {

std::string shownPart(std::string_view text, std::size_t limit, std::string_view continuation) {
    const std::size_t shown = shownLength(text, limit);
    if (shown == text.size())
        return std::string(text);
    return std::string(text.substr(0, shown)).append(continuation);
}

} // namespace sheet
