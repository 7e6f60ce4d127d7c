/*
 * Checks how typed phone numbers are reduced to digits, judged by their count and written back in
 * one stored format. Each input runs through all three forms of the rule, because the forms differ
 * only in a few counts: none is accepted by Optional, three by ShortNumber, while seven and ten
 * pass everywhere. Further tests take the digit filter and the formatters alone, then feed stored
 * text back through the rule.
 */
#include "rules/PhoneNumberRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using rules::PhoneForm;

// The last three fields hold the expected result for each form. nullopt means the input is
// refused, while an empty string means it is accepted and stored as empty, so the two must not be
// swapped.
struct PhoneCase {
    const char* name;
    const char* typed;
    std::optional<std::string> required;
    std::optional<std::string> optional;
    std::optional<std::string> shortNumber;
};

// Prints the typed text in quotes, so that blanks at its ends and an empty input stay visible in a
// failure.
std::ostream& operator<<(std::ostream& os, const PhoneCase& c) {
    return os << '"' << c.typed << '"';
}

const std::nullopt_t refused = std::nullopt;

class PhoneRuleTable : public testing::TestWithParam<PhoneCase> {};

TEST_P(PhoneRuleTable, EachFormStoresOrRefuses) {
    const PhoneCase& c = GetParam();
    EXPECT_EQ(rules::applyPhoneRule(c.typed, PhoneForm::Required), c.required);
    EXPECT_EQ(rules::applyPhoneRule(c.typed, PhoneForm::Optional), c.optional);
    EXPECT_EQ(rules::applyPhoneRule(c.typed, PhoneForm::ShortNumber), c.shortNumber);
}

// The digit count decides, after everything else is dropped. "1-800-FLOWERS" leaves 1800, four
// digits, and is refused; "555-CALL-1234567" leaves ten and is stored as (555) 123-4567.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PhoneRuleTable,
    testing::Values(
        // Separators only: every spelling of the same digits stores the same text.
        PhoneCase{"TenDigitsBare", "5551234567", "(555) 123-4567", "(555) 123-4567",
                  "(555) 123-4567"},
        PhoneCase{"TenDigitsBracketed", "(555) 123-4567", "(555) 123-4567", "(555) 123-4567",
                  "(555) 123-4567"},
        PhoneCase{"TenDigitsDotted", "555.123.4567", "(555) 123-4567", "(555) 123-4567",
                  "(555) 123-4567"},
        PhoneCase{"TenDigitsSpaced", " 555 - 123 - 4567 ", "(555) 123-4567", "(555) 123-4567",
                  "(555) 123-4567"},
        PhoneCase{"SevenDigitsBare", "1234567", "123-4567", "123-4567", "123-4567"},
        PhoneCase{"SevenDigitsMixedSeparators", "123.45 67", "123-4567", "123-4567", "123-4567"},
        // A country code is not stripped: eleven digits.
        PhoneCase{"PlusCountryCode", "+1 555 123 4567", refused, refused, refused},
        PhoneCase{"DigitHyphenCountryCode", "1-555-123-4567", refused, refused, refused},
        // Letters are dropped, not translated to keypad digits.
        PhoneCase{"ThreeDigitsThenLetters", "911abc", refused, refused, "911"},
        PhoneCase{"VanityNumber", "1-800-FLOWERS", refused, refused, refused},
        PhoneCase{"LettersAmongTenDigits", "555-CALL-1234567", "(555) 123-4567", "(555) 123-4567",
                  "(555) 123-4567"},
        // Nothing to dial.
        PhoneCase{"Empty", "", refused, "", refused},
        PhoneCase{"NoDigits", "n/a ( ) -", refused, "", refused},
        // Counts next to the accepted ones.
        PhoneCase{"TwoDigits", "12", refused, refused, refused},
        PhoneCase{"FourDigits", "1234", refused, refused, refused},
        PhoneCase{"SixDigits", "123456", refused, refused, refused},
        PhoneCase{"EightDigits", "12345678", refused, refused, refused},
        PhoneCase{"NineDigits", "123456789", refused, refused, refused},
        // Only ASCII digits count: a full-width digit is dropped like any other sign.
        PhoneCase{"FullWidthDigitDropped", "911\xEF\xBC\x91", refused, refused, "911"}),
    [](const testing::TestParamInfo<PhoneCase>& testCase) { return testCase.param.name; });

// The formatters expect bare digits and return a text of another length as it is, without an
// error. Leading zeros survive because the number is handled as text.
TEST(PhoneFormatters, OnlyAddSeparatorsAndLeaveOtherLengthsAlone) {
    EXPECT_EQ(rules::phoneDisplay("0123456789"), "(012) 345-6789");
    EXPECT_EQ(rules::phoneDisplayNoArea("0001112"), "000-1112");
    EXPECT_EQ(rules::phoneDisplay("123"), "123");
    EXPECT_EQ(rules::phoneDisplayNoArea("12345678"), "12345678");
}

TEST(PhoneDigits, KeepsDigitsInOrderAndDropsEverythingElse) {
    EXPECT_EQ(rules::phoneDigits("+1 (555) 123-4567 ext. 89"), "15551234567"
                                                               "89");
    // The literal is split because "\01" would be read as one octal escape. The length 3 is given
    // explicitly, since a view made from the pointer alone would end at the NUL and never reach
    // the 1.
    EXPECT_EQ(rules::phoneDigits(std::string_view("9\0"
                                                  "1",
                                                  3)),
              "91");
    EXPECT_EQ(rules::phoneDigits("/:"), ""); // the neighbours of '0' and '9' in ASCII
}

TEST(PhoneRule, StoredTextRunsThroughTheRuleUnchanged) {
    // A stored number loaded back for editing and saved again must not change.
    for (const char* typed : {"5551234567", "1234567"}) {
        const auto first = rules::applyPhoneRule(typed, PhoneForm::Required);
        // Stops here on a refused number, because the next line dereferences the optional.
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(rules::applyPhoneRule(*first, PhoneForm::Required), first);
    }
}

} // namespace
