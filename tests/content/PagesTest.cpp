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

INSTANTIATE_TEST_SUITE_P(Content, ShippedPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace content
