/*
 * Prepends a default scheme to typed text unless it already begins with one, judged by a prefix
 * test that ignores case.
 */
#include "rules/AddressCompletion.h"

#include <algorithm>
#include <cctype>

namespace rules {

namespace {
constexpr std::string_view kScheme = "http";
constexpr std::string_view kPrefix = "http://";

bool startsWithHttpAnyCase(std::string_view text) {
    // Must come first: std::equal reads four characters of the text without checking its length.
    if (text.size() < kScheme.size())
        return false;
    return std::equal(kScheme.begin(), kScheme.end(), text.begin(), [](char want, char got) {
        // tolower is undefined for a negative char, hence the cast.
        return want == std::tolower(static_cast<unsigned char>(got));
    });
}
} // namespace

std::string completeAddress(std::string_view typed) {
    if (startsWithHttpAnyCase(typed))
        return std::string(typed);
    std::string completed(kPrefix);
    completed.append(typed);
    return completed;
}

} // namespace rules
