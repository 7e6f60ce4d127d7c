/*
 * Runs typed backup names through the rule and compares each result with the file name to be
 * saved, or with nullopt where the name must be refused.
 */
#include "rules/FileNameRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct NameCase {
    const char* name;
    std::string typed;
    std::optional<std::string> saved; // nullopt: refused, nothing written
};

// Makes a failure show the case's label instead of a raw dump of the struct.
std::ostream& operator<<(std::ostream& os, const NameCase& c) {
    return os << c.name;
}

class SavedFileNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(SavedFileNameTable, StaysAPlainFileInTheFolder) {
    const NameCase& c = GetParam();
    EXPECT_EQ(rules::savedFileName(c.typed), c.saved);
}

const std::nullopt_t refused = std::nullopt;

// The ending is always appended to an accepted name, never checked for, hence "backup.db.db"; an
// empty field gets a default name, yet blanks alone are refused. Blanks beyond ASCII count too,
// given here as UTF-8 bytes. The NUL case passes its length, 3, since the literal alone would end
// after "a".
INSTANTIATE_TEST_SUITE_P(
    Names, SavedFileNameTable,
    testing::Values(
        // What is saved.
        NameCase{"empty field", "", "kelvoApp.db"}, NameCase{"backup", "backup", "backup.db"},
        NameCase{"already ending in .db", "backup.db", "backup.db.db"},
        NameCase{"spaces inside", "my backup", "my backup.db"},
        NameCase{"a dot inside", "family.2024", "family.2024.db"},
        NameCase{"letters beyond ASCII", "Famille \xC3\xA9t\xC3\xA9",
                 "Famille \xC3\xA9t\xC3\xA9.db"},
        // What is refused.
        NameCase{"parent folder", "../escape", refused},
        NameCase{"subfolder", "sub/inner", refused}, NameCase{"backslash", "a\\b", refused},
        NameCase{"dot", ".", refused}, NameCase{"dot dot", "..", refused},
        NameCase{"hidden name", ".secret", refused}, NameCase{"blank", "   ", refused},
        NameCase{"blanks before a dot", " \t.secret", refused},
        NameCase{"ideographic and no-break spaces only", "\xE3\x80\x80\xC2\xA0", refused},
        NameCase{"no-break space before a dot", "\xC2\xA0.secret", refused},
        NameCase{"NUL inside", std::string("a\0b", 3), refused}));

} // namespace
