#include "rules/LinkRule.h"

#include <algorithm>

namespace rules {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
    });
}

// A host name or IPv4 address: letters, digits, dots and inner dashes, then an optional port.
bool isAuthority(std::string_view authority) {
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '-' || host.front() == '.' || host.back() == '-')
        return false;
    const bool hostOk = std::all_of(host.begin(), host.end(), [](char c) {
        return isAsciiLetter(c) || isDigit(c) || c == '-' || c == '.';
    });
    if (!hostOk || host.find("..") != std::string_view::npos)
        return false;
    if (colon == std::string_view::npos)
        return true;
    const std::string_view port = authority.substr(colon + 1);
    return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), isDigit);
}

// The path, query and fragment: anything visible; no spaces, control characters or
// backslashes (which some browsers read as a slash, moving the host).
bool isRest(std::string_view rest) {
    return std::all_of(rest.begin(), rest.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f && c != '\\';
    });
}

bool isWebLink(std::string_view link) {
    std::size_t schemeEnd = 0;
    if (startsWithNoCase(link, "https://"))
        schemeEnd = 8;
    else if (startsWithNoCase(link, "http://"))
        schemeEnd = 7;
    else
        return false;
    const std::string_view afterScheme = link.substr(schemeEnd);
    const std::size_t authorityEnd = afterScheme.find_first_of("/?#");
    return isAuthority(afterScheme.substr(0, authorityEnd)) &&
           (authorityEnd == std::string_view::npos || isRest(afterScheme.substr(authorityEnd)));
}

bool isCallableNumber(std::string_view number) {
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    if (number.empty() || (!isDigit(number.front()) && number.front() != '('))
        return false;
    return std::any_of(number.begin(), number.end(), isDigit) &&
           std::all_of(number.begin(), number.end(), [](char c) {
               return isDigit(c) || c == ' ' || c == '(' || c == ')' || c == '-';
           });
}

constexpr std::string_view kCallScheme = "tel:";

} // namespace

std::optional<std::string> webLink(std::string_view stored) {
    if (!isWebLink(stored))
        return std::nullopt;
    return std::string(stored);
}

std::optional<std::string> callLink(std::string_view stored) {
    if (!isCallableNumber(stored))
        return std::nullopt;
    return std::string(kCallScheme).append(stored);
}

bool isAllowedLink(std::string_view link) {
    if (link.substr(0, kCallScheme.size()) == kCallScheme)
        return isCallableNumber(link.substr(kCallScheme.size()));
    return isWebLink(link);
}

} // namespace rules
