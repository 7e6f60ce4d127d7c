/*
 * Tests how a checklist row's picture is advanced, reset and classified as shipped or user. The
 * fixture opens a seeded user database, empties the checklist and fills it with chosen pictures;
 * the tests then call the store functions on the open connection and read the results back from
 * the database file. Row numbers passed to those functions count from 1, whereas the vectors read
 * back count from 0, so row 2 is pictures()[1].
 */
#include "StoreTestSupport.h"

#include "store/Checkmark.h"
#include "store/Connection.h"
#include "store/ListTable.h"
#include "store/StoreError.h"

#include <optional>

namespace storetest {
namespace {

using store::Connection;

// A checklist holding exactly the given pictures, one row each, in that row order.
class CheckmarkTest : public StoreTest {
protected:
    // The base class comes first because it prepares the files opened here. The shipped rows are
    // deleted so that added items are numbered from 1.
    void SetUp() override {
        StoreTest::SetUp();
        connection.emplace(Connection::openOrSeed(files));
        connection->database().exec("DELETE FROM checklist");
    }
    // Undoes SetUp in reverse order: the connection is closed before the base class tears down its
    // part.
    void TearDown() override {
        connection.reset();
        StoreTest::TearDown();
    }
    // Item n gets the description "item n" and lands in row n + 1 of the emptied table, so a test
    // can follow an item by description after the rows are reordered.
    void addItems(const std::vector<std::string>& pictures) {
        store::ListTable checklist(*connection, store::tableSpec("checklist"), files);
        int n = 0;
        for (const std::string& picture : pictures) {
            checklist.insert({"", "item " + std::to_string(n++), picture});
        }
    }
    // Reads by file path and not through the open connection, so a change that was left
    // uncommitted wouldn't show up.
    [[nodiscard]] std::vector<std::string> pictures() const {
        return storedColumn(files.userDatabase(), "checklist", "checkmark");
    }

    // Optional because it can only be opened once the base class's SetUp has run, and must be
    // closed before its TearDown.
    std::optional<Connection> connection;
};

struct CycleCase {
    const char* name;
    // Exactly three entries are needed, as the test indexes them modulo 3.
    std::vector<std::string> cycle; // the three pictures a row goes through, from its first
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckmarkCycle : public CheckmarkTest, public testing::WithParamInterface<CycleCase> {};

// Ticks the middle one of three rows. In the Shipped case row 1 holds the same picture as row 2 at
// first, so an update that selected rows by picture would change row 1 too and be noticed.
TEST_P(CheckmarkCycle, ThreeTicksReturnToTheFirstPictureAndStayOfTheSameKind) {
    const auto& cycle = GetParam().cycle;
    addItems({"assets//images/boxUncheckedFav.png", cycle[0], "assets//images/naBoxMy.png"});
    std::string current = cycle[0];
    for (std::size_t tick = 1; tick <= 3; ++tick) {
        // The caller passes the picture it believes the row has, so each round hands in the result
        // of the one before.
        const std::optional<std::string> next = store::advanceCheckmark(*connection, 2, current);
        ASSERT_TRUE(next.has_value());
        // Ticks 1, 2 and 3 expect cycle[1], cycle[2] and, since 3 % 3 is 0, cycle[0] again.
        EXPECT_EQ(*next, cycle[tick % 3]);
        EXPECT_EQ(pictures()[1], *next) << "the stored picture is the one returned";
        current = *next;
    }
    // Only the ticked row changes.
    EXPECT_EQ(pictures()[0], "assets//images/boxUncheckedFav.png");
    EXPECT_EQ(pictures()[2], "assets//images/naBoxMy.png");
}

// StartingDone is the User cycle entered one step later, so the wrap from the last picture to the
// first happens in the middle of the run.
INSTANTIATE_TEST_SUITE_P(
    Pictures, CheckmarkCycle,
    testing::Values(CycleCase{"Shipped",
                              {"assets//images/boxUncheckedFav.png",
                               "assets//images/checkedBoxFav.png", "assets//images/naBoxFav.png"}},
                    CycleCase{"User",
                              {"assets//images/boxUncheckedMy.png",
                               "assets//images/checkedBoxMy.png", "assets//images/naBoxMy.png"}},
                    CycleCase{"StartingDone",
                              {"assets//images/checkedBoxMy.png", "assets//images/naBoxMy.png",
                               "assets//images/boxUncheckedMy.png"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// An unrecognized picture is an ordinary outcome, reported by an empty optional and not by an
// exception, and the row keeps its text exactly.
TEST_F(CheckmarkTest, UnknownPictureWritesNothing) {
    addItems({"assets/images/boxUncheckedMy.png"}); // single slash: not one of the six
    EXPECT_EQ(store::advanceCheckmark(*connection, 1, "assets/images/boxUncheckedMy.png"),
              std::nullopt);
    EXPECT_EQ(pictures(), std::vector<std::string>{"assets/images/boxUncheckedMy.png"});
}

// A tick changes only the picture, so the row numbers a screen holds stay valid. Calling
// getChecklist sorts the stored rows: item 0, now done, moves from row 1 to row 2, and row numbers
// taken earlier no longer fit.
TEST_F(CheckmarkTest, TickedItemsKeepTheirPlaceUntilTheNextRebuild) {
    addItems({"assets//images/boxUncheckedFav.png", "assets//images/boxUncheckedMy.png"});
    ASSERT_TRUE(store::advanceCheckmark(*connection, 1, "assets//images/boxUncheckedFav.png"));
    EXPECT_EQ(storedColumn(files.userDatabase(), "checklist", "description"),
              (std::vector<std::string>{"item 0", "item 1"}));
    store::ListTable checklist(*connection, store::tableSpec("checklist"), files);
    (void)checklist.getChecklist();
    EXPECT_EQ(storedColumn(files.userDatabase(), "checklist", "description"),
              (std::vector<std::string>{"item 1", "item 0"})); // open user before done shipped
}

// The start list alternates user and shipped pictures and covers all six. Rows 3 and 6 are open
// already and must come out unchanged.
TEST_F(CheckmarkTest, ResetOpensEveryItemAndKeepsItShippedOrUser) {
    const std::vector<std::string> start{
        "assets//images/naBoxMy.png",        "assets//images/checkedBoxFav.png",
        "assets//images/boxUncheckedMy.png", "assets//images/naBoxFav.png",
        "assets//images/checkedBoxMy.png",   "assets//images/boxUncheckedFav.png",
    };
    addItems(start);
    for (std::size_t i = 0; i < start.size(); ++i) {
        // Row i + 1 belongs to start[i]; resetting doesn't move rows, so the pairing holds
        // throughout the loop.
        store::resetCheckmark(*connection, static_cast<int>(i + 1), start[i]);
    }
    EXPECT_EQ(pictures(), (std::vector<std::string>{
                              "assets//images/boxUncheckedMy.png",
                              "assets//images/boxUncheckedFav.png",
                              "assets//images/boxUncheckedMy.png",
                              "assets//images/boxUncheckedFav.png",
                              "assets//images/boxUncheckedMy.png",
                              "assets//images/boxUncheckedFav.png",
                          }));
    EXPECT_TRUE(store::isShippedCheckmark("assets//images/naBoxFav.png"));
    EXPECT_FALSE(store::isShippedCheckmark("assets//images/naBoxMy.png"));
    // A picture from outside the checklist's set isn't a shipped checkmark, even though its name
    // begins with "favorite".
    EXPECT_FALSE(store::isShippedCheckmark("assets//images/favoritePhone.png"));
}

// Without its table the update can't run, and both functions must throw. An empty optional would
// be mistaken for an unknown picture.
TEST_F(CheckmarkTest, FailedTickIsReported) {
    connection->database().exec("DROP TABLE checklist");
    EXPECT_THROW((void)store::advanceCheckmark(*connection, 1, "assets//images/naBoxMy.png"),
                 store::StoreError);
    EXPECT_THROW(store::resetCheckmark(*connection, 1, "assets//images/naBoxMy.png"),
                 store::StoreError);
}

} // namespace
} // namespace storetest
