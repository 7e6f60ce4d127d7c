#include "rules/MessageLinks.h"

#include <array>
#include <cstdio>

namespace rules {

namespace {
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

std::string messageLink(std::string_view scheme, const std::vector<std::string>& phones,
                        std::string_view body) {
    std::string recipients;
    for (const std::string& phone : phones) {
        const std::string recipient = messageRecipient(phone);
        if (recipient.empty())
            continue;
        if (!recipients.empty())
            recipients += ',';
        recipients += recipient;
    }
    if (recipients.empty())
        return {};
    return std::string(scheme) + recipients + "?body=" + percentEncoded(body);
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
} // namespace

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (isUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            std::array<char, 4> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "%%%02X", c);
            encoded += escaped.data();
        }
    }
    return encoded;
}

std::string messageRecipient(std::string_view phone) {
    std::string digits;
    for (const char c : phone)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.empty())
        return {};
    const std::size_t first = phone.find_first_not_of(" \t");
    const bool international = first != std::string_view::npos && phone[first] == '+';
    return international ? "+" + digits : digits;
}

std::string smsLink(const std::vector<std::string>& phones, std::string_view body) {
    return messageLink("sms:", phones, body);
}

std::string smstoLink(const std::vector<std::string>& phones, std::string_view body) {
    return messageLink("smsto:", phones, body);
}

std::string mapLink(std::string_view address) {
    return isBlank(address) ? std::string() : "geo:0,0?q=" + percentEncoded(address);
}

std::string appleMapsLink(std::string_view address) {
    return isBlank(address) ? std::string() : "https://maps.apple.com/?q=" + percentEncoded(address);
}

} // namespace rules
