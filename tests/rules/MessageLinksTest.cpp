/*
 * Checks the text of the links that open a message or a map, byte for byte. Each table row gives
 * the input and one expected link, and the test derives the second platform's link from it by
 * swapping the prefix, so the two forms cannot drift apart. An empty expected string means that no
 * link may be built, and both builders must then return empty text.
 */
#include "rules/MessageLinks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct MessageCase {
    const char* name;
    std::vector<std::string> phones;
    const char* body;
    const char* sms; // the whole link, or "" when none may be made
};

// GoogleTest prints a failing parameter through this operator; the case name is shorter to read
// than the whole struct.
std::ostream& operator<<(std::ostream& os, const MessageCase& c) {
    return os << c.name;
}

class MessageLinkTable : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageLinkTable, RecipientsAndBodyAreEncoded) {
    const MessageCase& c = GetParam();
    EXPECT_EQ(rules::smsLink(c.phones, c.body), c.sms);
    // The Android form differs only by its scheme.
    const std::string sms = c.sms;
    // substr(4) cuts off "sms:" and keeps the numbers and body. The empty case is handled first
    // because substr(4) on an empty string throws std::out_of_range.
    EXPECT_EQ(rules::smstoLink(c.phones, c.body), sms.empty() ? sms : "smsto:" + sms.substr(4));
}

// Phones are reduced to digits with a plus kept only in front, and entries without digits vanish
// from the list. If none remain there is no link, whereas an empty body still gives one that ends
// in "?body=".
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageLinkTable,
    testing::Values(
        MessageCase{"StoredFormsBecomeDigits",
                    {"(555) 123-4567", "123-4567", "+44 20 7946 0958"},
                    "I'm safe.",
                    "sms:5551234567,1234567,+442079460958?body=I%27m%20safe."},
        MessageCase{"SeparatorsOfTheLinkAreEncodedInTheText",
                    {"5550100"},
                    "Safe, at home; Ana & Ben #2 ?ok=1 100%",
                    "sms:5550100?body=Safe%2C%20at%20home%3B%20Ana%20%26%20Ben%20%232%20%3Fok%3D1%"
                    "20100%25"},
        MessageCase{"NonLatinLettersAsUtf8Bytes",
                    {"5550100"},
                    "Zoë · 安全 · Ёж\n",
                    "sms:5550100?body=Zo%C3%AB%20%C2%B7%20%E5%AE%89%E5%85%A8%20%C2%B7%20%D0%81%D0%"
                    "B6%0A"},
        MessageCase{
            "NumbersWithoutDigitsAreLeftOut", {"", "n/a", "5550100"}, "ok", "sms:5550100?body=ok"},
        MessageCase{"NoRecipientNoLink", {"", "-"}, "ok", ""},
        MessageCase{"PlusOnlyInFront", {"555+0100"}, "", "sms:5550100?body="}),
    [](const testing::TestParamInfo<MessageCase>& testCase) { return testCase.param.name; });

struct MapCase {
    const char* name;
    const char* address;
    const char* geo;
};

class MapLinkTable : public testing::TestWithParam<MapCase> {};

TEST_P(MapLinkTable, AddressIsOneEncodedQuery) {
    const MapCase& c = GetParam();
    EXPECT_EQ(rules::mapLink(c.address), c.geo);
    // iOS takes the same query in its maps link.
    const std::string geo = c.geo;
    // The prefix "geo:0,0?q=" is ten characters long, so substr(10) leaves just the encoded query.
    // As above, the empty link must be tested first.
    EXPECT_EQ(rules::appleMapsLink(c.address),
              geo.empty() ? geo : "https://maps.apple.com/?q=" + geo.substr(10));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapLinkTable,
    testing::Values(
        MapCase{"HashAndAmpersandStayInTheQuery", "12 Oak St #4 & Elm",
                "geo:0,0?q=12%20Oak%20St%20%234%20%26%20Elm"},
        MapCase{"Accents", "Café Müller, Straße 5, Montréal",
                "geo:0,0?q=Caf%C3%A9%20M%C3%BCller%2C%20Stra%C3%9Fe%205%2C%20Montr%C3%A9al"},
        MapCase{"LinesOfAnAddress", "1 Main St\nSpringfield",
                "geo:0,0?q=1%20Main%20St%0ASpringfield"},
        MapCase{"BlankAddressNoLink", "  \n", ""}),
    [](const testing::TestParamInfo<MapCase>& testCase) { return testCase.param.name; });

} // namespace
