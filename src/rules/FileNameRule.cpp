#include "rules/FileNameRule.h"

#include <cstdint>

namespace rules {

namespace {

constexpr std::string_view kDefaultName = "kelvoApp.db";
constexpr std::string_view kExtension = ".db";

// The characters a person cannot see as a name: the ASCII controls that space text, the
// next-line control, and Unicode's space, line and paragraph separators.
[[nodiscard]] bool isBlank(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The length of the UTF-8 sequence a byte begins; 0 for a byte that begins none.
[[nodiscard]] std::size_t sequenceLength(std::uint8_t lead) {
    if (lead < 0x80)
        return 1;
    if (lead >> 5 == 0x6)
        return 2;
    if (lead >> 4 == 0xE)
        return 3;
    if (lead >> 3 == 0x1E)
        return 4;
    return 0;
}

// The first character that is not blank, or nullopt when there is none. A byte that begins no
// valid sequence counts as a character of its own, so that it is never taken for a blank.
[[nodiscard]] std::optional<char32_t> firstVisible(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || at + length > text.size())
            return lead;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            c = (c << 6) | (static_cast<std::uint8_t>(text[at + i]) & 0x3F);
        if (!isBlank(c))
            return c;
        at += length;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> savedFileName(std::string_view typed) {
    if (typed.empty())
        return std::string(kDefaultName);
    const std::optional<char32_t> first = firstVisible(typed);
    const bool leavesTheFolder =
        typed.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (!first || *first == U'.' || leavesTheFolder)
        return std::nullopt;
    return std::string(typed) + std::string(kExtension);
}

} // namespace rules
