// Every shipped preparedness page, checked as the page viewer will show it: offline, flat in one
// folder beside its stylesheet copy and pictures, in a web view with the back key walking the
// page's own history.
#include "ContentFiles.h"
#include "HtmlScan.h"
#include "PageChecks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace content {
namespace {

struct Page {
    const char* name;
    PageKind kind;
    friend std::ostream& operator<<(std::ostream& out, const Page& page) {
        return out << page.name;
    }
};

constexpr Page kPages[] = {
    {"ThunderLightning", PageKind::Threat},
    {"Tornadoes", PageKind::Threat},
    {"Floods", PageKind::Threat},
    {"HurricanesTyphoons", PageKind::Threat},
    {"Earthquakes", PageKind::Threat},
    {"Tsunamis", PageKind::Threat},
    {"Volcanoes", PageKind::Threat},
    {"LandslidesMudflows", PageKind::Threat},
    {"ExtremeHeat", PageKind::Threat},
    {"Wildfires", PageKind::Threat},
    {"WinterStorms", PageKind::Threat},
    {"MajorAccidents", PageKind::Threat},
    {"HomeFires", PageKind::Threat},
    {"Terrorism", PageKind::Threat},
    {"NuclearExplosion", PageKind::Threat},
    {"ActiveShooter", PageKind::Threat},
    {"HazMat", PageKind::Threat},
    {"Radiological", PageKind::Threat},
    {"GettingInformed", PageKind::BasicPreparedness},
    {"EmergencyPlanning", PageKind::BasicPreparedness},
    {"AssembleKit", PageKind::BasicPreparedness},
    {"FindingShelter", PageKind::BasicPreparedness},
};

std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& problem : problems)
        out += "\n  " + problem;
    return out;
}

class ShippedPage : public ::testing::TestWithParam<Page> {
protected:
    void SetUp() override {
        const auto text = readFile(contentFolder() / (std::string(GetParam().name) + ".html"));
        ASSERT_TRUE(text.has_value()) << GetParam().name << ".html is missing";
        scan_ = scanHtml(*text);
    }

    HtmlScan scan_;
};

TEST_P(ShippedPage, IsACompletePhoneDocument) {
    const auto problems = documentProblems(scan_);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_P(ShippedPage, HeadingsDescendWithoutSkippingALevel) {
    const auto problems = headingProblems(scan_);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_P(ShippedPage, EveryPictureIsDescribed) {
    const auto problems = imageProblems(scan_);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_P(ShippedPage, HasNoScriptHandlerOrInlineStyle) {
    const auto problems = activeContentProblems(scan_);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_P(ShippedPage, RefersOnlyToFilesStagedBesideItAndToItsOwnSections) {
    const auto problems = referenceProblems(scan_, GetParam().name, GetParam().kind);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_P(ShippedPage, IsLongEnoughToHelpAndShortEnoughToRead) {
    const int words = wordCount(scan_.bodyText);
    EXPECT_GE(words, 500);
    EXPECT_LE(words, 1200);
}

TEST_P(ShippedPage, GivesSharedAdviceInFullWhereverItAppears) {
    const auto problems = sharedAdviceProblems(scan_);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_P(ShippedPage, ChecklistLinesTickWithoutScript) {
    const auto problems = checklistProblems(scan_);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The first screen of a threat page tells a family what to do in the first minutes.
TEST_P(ShippedPage, ThreatPageOpensWithWhatToDoNow) {
    if (GetParam().kind != PageKind::Threat)
        return;
    const auto problems = firstActionsProblems(scan_, GetParam().name);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShippedPages, EveryAltTextDescribesOnePicture) {
    std::vector<HtmlScan> scans;
    scans.reserve(std::size(kPages));
    std::vector<PagePictures> pages;
    for (const Page& page : kPages) {
        const auto text = readFile(contentFolder() / (std::string(page.name) + ".html"));
        ASSERT_TRUE(text.has_value()) << page.name;
        scans.push_back(scanHtml(*text));
        pages.push_back({page.name, &scans.back()});
    }
    const auto problems = altTextProblems(pages);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ShippedPages, PlanningChecklistHasABoxOnEveryLine) {
    const auto text = readFile(contentFolder() / "EmergencyPlanning.html");
    ASSERT_TRUE(text.has_value());
    const HtmlScan scan = scanHtml(*text);
    int boxes = 0;
    for (const HtmlTag& tag : scan.tags)
        if (tag.name == "input" && !tag.closing && tag.attributes.contains("type") &&
            tag.attributes.at("type") == "checkbox")
            ++boxes;
    EXPECT_GE(boxes, 8);
    EXPECT_TRUE(checklistProblems(scan).empty()) << joined(checklistProblems(scan));
}

} // namespace
} // namespace content
