/*
 * Copies an address byte by byte, adding invisible characters that steer where it wraps; the
 * scheme is copied whole, so its own slashes get no break.
 */
#include "rules/AddressBreaks.h"

namespace rules {
namespace {
constexpr std::string_view kZeroWidthSpace = "\u200B";
constexpr std::string_view kWordJoiner = "\u2060";
constexpr std::string_view kSchemeEnd = "://";
} // namespace

std::string breakableAddress(std::string_view address) {
    std::string shown;
    shown.reserve(address.size() * 2);
    std::size_t start = 0;
    if (const std::size_t scheme = address.find(kSchemeEnd); scheme != std::string_view::npos) {
        start = scheme + kSchemeEnd.size();
        shown.append(address.substr(0, start));
        shown.append(kWordJoiner);
    }
    for (std::size_t i = start; i < address.size(); ++i) {
        shown.push_back(address[i]);
        const bool breakAfter = address[i] == '.' || address[i] == '/';
        // Not after the last character, nor inside a run of them ("//").
        if (breakAfter && i + 1 < address.size() && address[i + 1] != '.' && address[i + 1] != '/')
            shown.append(kZeroWidthSpace);
    }
    return shown;
}

} // namespace rules
