// Every shipped preparedness page, checked as the page viewer will show it: offline, flat in one
// folder beside its stylesheet copy and pictures, in a web view with the back key walking the
// page's own history.
#include "ContentFiles.h"
#include "HtmlScan.h"
#include "PageChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <string>

namespace content {
namespace {

// The name serves three purposes: the base name of the HTML file, the prefix of the page's own
// pictures and the test name, so it has to be limited to letters, digits and underscores.
struct Page {
    const char* name;
    PageKind kind;
    // GoogleTest prints parameters through this operator; without it a failing page would show up
    // as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Page& page) {
        return out << page.name;
    }
};

// An entry here puts a page through every ShippedPage test and the alt text comparison. The kind
// matters twice: it decides whether red markers are allowed and whether the first-minutes box is
// demanded.
constexpr auto kPages = std::to_array<Page>({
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
});

// Each problem starts with its own line break, so the list begins below the GoogleTest message
// instead of running on from it.
std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& problem : problems)
        out += "\n  " + problem;
    return out;
}

class ShippedPage : public ::testing::TestWithParam<Page> {
protected:
    // Runs anew for each test of each page, so no scan is shared between tests. The fatal
    // assertion keeps GoogleTest from running the test body, so a missing file is reported as
    // missing and not as a string of faults in an empty scan.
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
    // Only body text counts, not the title or alt texts. Both limits are inclusive: 500 and 1200
    // words pass, 499 and 1201 fail.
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

TEST_P(ShippedPage, PointsToTheCrisisLines) {
    const auto problems = helplineProblems(scan_);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_P(ShippedPage, WritesMeasuresAndAlertNamesOneWay) {
    const auto problems = unitProblems(scan_);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The first screen of a threat page tells a family what to do in the first minutes.
TEST_P(ShippedPage, ThreatPageOpensWithWhatToDoNow) {
    // A basic page returns early and so counts as passed, not as skipped.
    if (GetParam().kind != PageKind::Threat)
        return;
    const auto problems = firstActionsProblems(scan_, GetParam().name);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedPage, ::testing::ValuesIn(kPages),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ShippedPages, EveryAltTextDescribesOnePicture) {
    // Sharing shows only when all pages are compared together, so this cannot be a per-page test.
    // The reserve is needed because pages holds pointers into scans, and a reallocation would
    // invalidate them.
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

// The actions of a page's Do this now box, in order, as a reader sees them.
std::vector<std::string> boxActions(const HtmlScan& scan) {
    std::vector<std::string> actions;
    // Every section tag resets the flag: an opening one with class exactly "now" sets it, any
    // other opening or closing one clears it. A section nested in the box would therefore end it
    // early.
    bool inBox = false;
    for (const HtmlTag& tag : scan.tags) {
        if (tag.name == "section")
            inBox = !tag.closing && tag.attributes.contains("class") &&
                    tag.attributes.at("class") == "now";
        if (!inBox)
            continue;
        // An opening li starts a new entry, and the text after each following tag is added to it.
        // For "<li><strong>Act</strong> now.</li>" the entry grows from "" to "Act" to "Act now.".
        // Text before the first li, such as the heading, is dropped because there is no entry yet
        // to hold it.
        if (tag.name == "li" && !tag.closing)
            actions.emplace_back();
        if (!actions.empty())
            actions.back() += tag.textAfter;
    }
    return actions;
}

// Where a parent opens the page for the person in danger, the box starts with that person; the
// steps a box must not lose are in it.
TEST(ShippedPages, BoxesPutThePersonInDangerFirstAndKeepTheirKeySteps) {
    // firstSays must open the first action, while the other two lists are searched for in the
    // whole box. All are compared letter by letter, so "call 911" and "Call 911" are different
    // phrases.
    struct FirstAid {
        const char* page;
        const char* firstSays;
        std::vector<const char*> alsoSays;
        std::vector<const char*> neverSays = {};
    };
    const auto cases = std::to_array<FirstAid>({
        {"ExtremeHeat", "Heat stroke?", {"call 911"}},
        {"WinterStorms", "Hypothermia? Call 911.", {}},
        {"ThunderLightning",
         "Someone struck? Call 911; if they are not breathing, start CPR and use an AED.",
         {}},
        // Staying awake is a step for before the slide, not for the moment it comes.
        {"LandslidesMudflows", "Leave at once", {"Call 911"}, {"Stay awake"}},
        {"Tornadoes",
         "Go to your safe place now",
         {"In a car with no time: stay buckled, head below the windows, or lie in a ditch "
          "lower than the road"}},
    });
    for (const auto& c : cases) {
        const auto text = readFile(contentFolder() / (std::string(c.page) + ".html"));
        ASSERT_TRUE(text.has_value()) << c.page;
        const auto actions = boxActions(scanHtml(*text));
        ASSERT_FALSE(actions.empty()) << c.page;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the action begins with the phrase.
        EXPECT_EQ(actions.front().rfind(c.firstSays, 0), 0u) << c.page << ": " << actions.front();
        std::string box;
        for (const std::string& action : actions)
            box += action + " ";
        for (const char* phrase : c.alsoSays)
            EXPECT_NE(box.find(phrase), std::string::npos) << c.page << ": " << phrase;
        for (const char* phrase : c.neverSays)
            EXPECT_EQ(box.find(phrase), std::string::npos) << c.page << ": " << phrase;
    }
}

// The supply checklist that ships in the seed asks for what the kit page asks for: cloth and
// paper dust masks do not stop smoke or ash.
TEST(ShippedPages, SeedChecklistAsksForN95RespiratorsNotDustMasks) {
    const auto seed =
        readFile(std::filesystem::path(OVRI_SOURCE_DIR) / "assets" / "database" / "seed.sql");
    ASSERT_TRUE(seed.has_value());
    // This matches the row as it is written in the SQL, quotes and spacing included, so
    // reformatting that line in the seed breaks the test even if the data stays the same.
    EXPECT_NE(seed->find("('Safety', 'N95 respirators to filter contaminated air', "),
              std::string::npos);
    EXPECT_EQ(seed->find("Dust mask"), std::string::npos);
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
    // checklistProblems only finds fault with lines it meets in a checklist; the minimum count
    // makes sure the page really has boxes to tick.
    EXPECT_GE(boxes, 8);
    EXPECT_TRUE(checklistProblems(scan).empty()) << joined(checklistProblems(scan));
}

} // namespace
} // namespace content
