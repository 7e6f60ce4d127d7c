#include "store/Checkmark.h"

#include "store/Connection.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Database.h>

#include <array>
#include <string_view>

namespace store {

namespace {

// One step of the cycle: the picture a row has, the one it gets, and the statement that writes it.
struct Tick {
    std::string_view current;
    std::string_view next;
    std::string_view statement; // the row identifier follows directly
};

constexpr std::array<Tick, 6> kTicks{{
    {kOpenUser, kDoneUser,
     "UPDATE main.checklist SET checkmark = 'assets//images/checkedBoxMy.png' WHERE ROWID ="},
    {kDoneUser, kNotApplicableUser,
     "UPDATE main.checklist SET checkmark = 'assets//images/naBoxMy.png' WHERE ROWID ="},
    {kNotApplicableUser, kOpenUser,
     "UPDATE main.checklist SET checkmark = 'assets//images/boxUncheckedMy.png' WHERE ROWID ="},
    {kOpenShipped, kDoneShipped,
     "UPDATE main.checklist SET checkmark = 'assets//images/checkedBoxFav.png' WHERE ROWID ="},
    {kDoneShipped, kNotApplicableShipped,
     "UPDATE main.checklist SET checkmark = 'assets//images/naBoxFav.png' WHERE ROWID ="},
    {kNotApplicableShipped, kOpenShipped,
     "UPDATE main.checklist SET checkmark = 'assets//images/boxUncheckedFav.png' WHERE ROWID ="},
}};

constexpr std::string_view kResetUser =
    "UPDATE main.checklist SET checkmark = 'assets//images/boxUncheckedMy.png' WHERE ROWID =";
constexpr std::string_view kResetShipped =
    "UPDATE main.checklist SET checkmark = 'assets//images/boxUncheckedFav.png' WHERE ROWID =";

void runForRow(Connection& connection, std::string_view statement, std::int64_t rowId) {
    try {
        connection.database().exec(std::string(statement) + std::to_string(rowId));
    } catch (const SQLite::Exception& failure) {
        throw storeErrorFrom(failure, "setting the checkmark of row " + std::to_string(rowId));
    }
}

} // namespace

std::optional<std::string> advanceCheckmark(Connection& connection, std::int64_t rowId,
                                            const std::string& current) {
    for (const Tick& tick : kTicks) {
        if (tick.current == current) {
            runForRow(connection, tick.statement, rowId);
            return std::string(tick.next);
        }
    }
    return std::nullopt;
}

void resetCheckmark(Connection& connection, std::int64_t rowId, const std::string& current) {
    runForRow(connection, isUserCheckmark(current) ? kResetUser : kResetShipped, rowId);
}

} // namespace store
