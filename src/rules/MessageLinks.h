#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rules {

// The text with every byte outside the unreserved set (letters, digits, "-._~") written as %XX
// of its UTF-8 byte, so that a comma, semicolon, ampersand, '#' or any non-Latin letter
// reaches the receiving application as typed.
[[nodiscard]] std::string percentEncoded(std::string_view text);

// The dialable form of a stored phone number: its digits, with a leading '+' kept; empty when
// it has no digit.
[[nodiscard]] std::string messageRecipient(std::string_view phone);

// "sms:<recipient>,<recipient>?body=<text>" for the system's message composer; numbers
// without a digit are left out. Empty when no recipient is left.
[[nodiscard]] std::string smsLink(const std::vector<std::string>& phones, std::string_view body);

// The same with the "smsto:" scheme, as an Android intent to compose a message takes it.
[[nodiscard]] std::string smstoLink(const std::vector<std::string>& phones,
                                    std::string_view body);

// "geo:0,0?q=<address>": the address searched in the system's maps application. Empty for an
// address of nothing but spaces.
[[nodiscard]] std::string mapLink(std::string_view address);

// "https://maps.apple.com/?q=<address>", the maps link iOS opens in its maps application.
[[nodiscard]] std::string appleMapsLink(std::string_view address);

} // namespace rules
