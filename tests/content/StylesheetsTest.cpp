// The six stylesheets as the build ships them: one design at six type sizes, so that the sheet
// chosen for a screen changes the size of the page and nothing else.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>

namespace content {
namespace {

constexpr auto kSheetsSmallestFirst =
    std::to_array<const char*>({"kelvo_xxsm.css", "kelvo_xsm.css", "kelvo_sm.css", "kelvo.css",
                                "kelvo_lg.css", "kelvo_xlg.css"});

// The base type size rule that each sheet sets on its own.
const std::regex kSizeRule{R"(html\s*\{\s*font-size:\s*([0-9]+(?:\.[0-9]+)?)px;\s*\})"};

struct Sheet {
    std::string text;
    double baseSize = 0;
    std::string sharedRules; // the sheet with its size rule blanked out
};

Sheet load(const char* name) {
    Sheet sheet;
    const auto text = readFile(shippedContentFolder() / name);
    if (!text)
        return sheet;
    sheet.text = *text;
    std::smatch match;
    if (std::regex_search(sheet.text, match, kSizeRule)) {
        sheet.baseSize = std::stod(match[1].str());
        sheet.sharedRules = match.prefix().str() + "<size>" + match.suffix().str();
    }
    return sheet;
}

TEST(Stylesheets, BaseTypeGrowsStrictlyFromSmallestToLargest) {
    double previous = 0;
    for (const char* name : kSheetsSmallestFirst) {
        const Sheet sheet = load(name);
        ASSERT_FALSE(sheet.text.empty()) << name << " is missing";
        ASSERT_GT(sheet.baseSize, 0) << name << " sets no base size on html";
        EXPECT_GT(sheet.baseSize, previous) << name;
        previous = sheet.baseSize;
    }
}

TEST(Stylesheets, ShareEveryRuleButTheBaseSize) {
    const Sheet master = load("kelvo.css");
    ASSERT_FALSE(master.sharedRules.empty());
    for (const char* name : kSheetsSmallestFirst)
        EXPECT_EQ(load(name).sharedRules, master.sharedRules) << name << " differs from kelvo.css";
}

TEST(Stylesheets, LoadNothingFromOutside) {
    // Pages are read offline: no imported sheets, web fonts or pictures named by the stylesheet.
    const Sheet master = load("kelvo.css");
    for (const char* forbidden : {"@import", "@font-face", "url("})
        EXPECT_EQ(master.text.find(forbidden), std::string::npos) << forbidden;
}

} // namespace
} // namespace content
