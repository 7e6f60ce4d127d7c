/*
 * Checks where an address may wrap when shown, by turning the invisible marks into visible letters
 * and comparing the result with a table of expected strings.
 */
#include "rules/AddressBreaks.h"

#include <gtest/gtest.h>

#include <array>

namespace {
// The shown text with its invisible marks written out: | a break, ~ a joiner.
std::string marked(std::string_view address) {
    std::string shown = rules::breakableAddress(address);
    // Each search restarts at the front and still ends, because the replacement letters contain no
    // mark.
    for (const auto& [mark, letter] : {std::pair<std::string, std::string>{"\u200B", "|"},
                                       std::pair<std::string, std::string>{"\u2060", "~"}})
        for (std::size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark))
            shown.replace(at, mark.size(), letter);
    return shown;
}
} // namespace

TEST(AddressBreaks, breaksAtDotsAndSlashesNeverAfterTheScheme) {
    // A run of dots or slashes gets a single break after its last character, as in "a//|b..|c".
    const auto cases = std::to_array<std::pair<std::string_view, std::string_view>>({
        {"https://www.ready.gov/floods", "https://~www.|ready.|gov/|floods"},
        {"http://example.org/", "http://~example.|org/"},
        {"www.ready.gov", "www.|ready.|gov"},
        {"ftp://a//b..c", "ftp://~a//|b..|c"},
        {"", ""},
        {"no-marks", "no-marks"},
    });
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(marked(address), expected) << address;
}
