#include "rules/AddressCompletion.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(AddressCompletion, PrefixesUnlessTheTextBeginsWithHttpInAnyCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"www.ready.gov", "http://www.ready.gov"},
        {"http://www.ready.gov", "http://www.ready.gov"},
        {"HTTPS://WWW.Ready.gov", "HTTPS://WWW.Ready.gov"}, // kept, capitals included
        {"hTtP://x", "hTtP://x"},
        {"httpfoo", "httpfoo"}, // only the four letters are tested, nothing else checked
        {"http", "http"},
        {"ftp://x", "http://ftp://x"},
        {" http://x", "http:// http://x"}, // a leading space is part of the first four
        {"", "http://"},
        {"htt", "http://htt"},
        {"h", "http://h"},
        {"\xC4\xB0ttp", "http://\xC4\xB0ttp"}, // a non-ASCII capital is no 'h'
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(rules::completeAddress(typed), stored) << "typed: \"" << typed << '"';
}

TEST(AddressCompletion, CompletedAddressIsStable) {
    // Loading a row for editing and saving it again must not add a second prefix.
    const std::string once = rules::completeAddress("example.org");
    EXPECT_EQ(rules::completeAddress(once), once);
}

} // namespace
