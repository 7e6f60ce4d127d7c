#include "rules/LinkRule.h"
#include "rules/MessageLinks.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct LinkCase {
    const char* name;
    std::string stored;
    std::optional<std::string> link; // nullopt: refused
};

std::ostream& operator<<(std::ostream& os, const LinkCase& c) {
    return os << c.name;
}

class CallLinkTable : public testing::TestWithParam<LinkCase> {};
class WebLinkTable : public testing::TestWithParam<LinkCase> {};

// The builder and the platform's check agree: what is built is allowed, what is refused is
// refused again when it arrives whole.
TEST_P(CallLinkTable, BuildsOnlyPlainNumbers) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(rules::callLink(c.stored), c.link);
    EXPECT_EQ(rules::isAllowedLink("tel:" + c.stored), c.link.has_value());
}

TEST_P(WebLinkTable, BuildsOnlyHttpWithAHost) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(rules::webLink(c.stored), c.link);
    EXPECT_EQ(rules::isAllowedLink(c.stored), c.link.has_value());
}

const std::nullopt_t refused = std::nullopt;

INSTANTIATE_TEST_SUITE_P(Numbers, CallLinkTable,
                         testing::Values(
                             // What the phone number rule writes.
                             LinkCase{"TenDigits", "(800) 733-2767", "tel:(800) 733-2767"},
                             LinkCase{"SevenDigits", "555-0188", "tel:555-0188"},
                             LinkCase{"ThreeDigits", "911", "tel:911"},
                             LinkCase{"LeadingPlus", "+1 503 555 0188", "tel:+1 503 555 0188"},
                             // Dialler codes that act on the phone instead of calling.
                             LinkCase{"CallForwarding", "**21*5551234#", refused},
                             LinkCase{"DeviceIdentity", "*#06%23", refused},
                             LinkCase{"PauseAndTones", "5551234,,1#", refused},
                             // Not numbers at all, or read by the launcher as an option.
                             LinkCase{"Option", "--help", refused},
                             LinkCase{"LeadingDash", "-5551234", refused},
                             LinkCase{"PlusInside", "555+1234", refused},
                             LinkCase{"Letters", "1-800-FLOWERS", refused},
                             LinkCase{"NoDigits", "( ) -", refused}, LinkCase{"Empty", "", refused},
                             LinkCase{"Newline", "911\n", refused},
                             LinkCase{"Parameters", "911;phone-context=x", refused}),
                         [](const testing::TestParamInfo<LinkCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebLinkTable,
    testing::Values(
        LinkCase{"Https", "https://www.ready.gov/", "https://www.ready.gov/"},
        LinkCase{"HttpCompleted", "http://www.example.org", "http://www.example.org"},
        LinkCase{"CapitalScheme", "HTTPS://Example.org/Path?q=1#top",
                 "HTTPS://Example.org/Path?q=1#top"},
        LinkCase{"Port", "http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
        // Other schemes, however they are spelled.
        LinkCase{"File", "file:///etc/passwd", refused},
        LinkCase{"OwnDatabase", "file:///home/u/.local/share/kelvo/kelvoApp/kelvoApp.db", refused},
        LinkCase{"Intent", "intent://scan/#Intent;scheme=zxing;end", refused},
        LinkCase{"Smb", "smb://server/share", refused},
        LinkCase{"JavaScript", "javascript:alert(1)", refused},
        LinkCase{"CompletedOtherScheme", "http://file:///etc/passwd", refused},
        LinkCase{"Option", "--help", refused}, LinkCase{"NoHost", "https:///path", refused},
        LinkCase{"NoSlashes", "https:www.ready.gov", refused},
        // A user name before the host, or a backslash that some browsers read as a slash.
        LinkCase{"UserInfo", "https://www.ready.gov@evil.example/", refused},
        LinkCase{"Backslash", "https://good.example\\@evil.example/", refused},
        LinkCase{"SpaceInPath", "https://www.ready.gov/a b", refused},
        LinkCase{"ControlCharacter", "https://www.ready.gov/\x01", refused},
        LinkCase{"DashHost", "https://-x.example/", refused},
        LinkCase{"EmptyPort", "https://www.ready.gov:/", refused}, LinkCase{"Empty", "", refused}),
    [](const testing::TestParamInfo<LinkCase>& testCase) {
        return std::string(testCase.param.name);
    });

} // namespace

namespace {

// The message and map links leave only in the forms their builders write.
TEST(MessageAndMapLinks, OnlyTheBuildersFormsLeave) {
    struct Case {
        const char* link;
        bool allowed;
    };
    const auto cases = std::to_array<Case>({
        {"sms:5551234?body=I%27m%20safe", true},
        {"sms:+15035550188,5551234?body=", true},
        {"sms:5551234", false},               // no body part
        {"sms:*21*5551234%23?body=x", false}, // a dialler code
        {"sms:5551234?body=a b", false},      // not encoded
        {"sms:5551234?body=x&cc=1", false},   // another field
        {"sms:?body=x", false},               // nobody to send to
        {"sms:5551234,,?body=x", false},
        {"sms:5551234?body=%2", false},  // a cut escape
        {"smsto:5551234?body=x", false}, // the phones' form never goes to the launcher
        {"geo:0,0?q=12%20Main%20St%2C%20Z%C3%BCrich", true},
        {"geo:0,0?q=", false},
        {"geo:0,0?q=a#b", false},
        {"geo:1,2?q=x", false},
    });
    for (const Case& c : cases)
        EXPECT_EQ(rules::isAllowedLink(c.link), c.allowed) << c.link;
    EXPECT_TRUE(rules::isAllowedLink(
        rules::smsLink({"(503) 555-0188", "+44 20 7946 0958"}, "Zoë; ok & #1, Ελένη")));
    EXPECT_TRUE(rules::isAllowedLink(rules::mapLink("12 Main St #4 & Co, Zürich")));
}

} // namespace
