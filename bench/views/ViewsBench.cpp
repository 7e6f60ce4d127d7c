// The list screens' costs beside the bare store operations they stand on, in the same run:
// from the tile tap to the list holding the shipped rows, and one add and one delete on a list
// of 1,000 rows through the record list controller.
#include "../../tests/support/AppHarness.h"
#include "../../tests/support/FakePlatform.h"
#include "store/Connection.h"
#include "store/ListTable.h"
#include "store/TableSpec.h"
#include "views/lists/RecordListController.h"
#include "views/lists/RecordListModel.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

namespace {
store::StoreFiles filesOf(const Platform& platform) {
    return {platform.privateFolder().toStdString(), platform.applicationFolder().toStdString()};
}

// Fills keynum with `rows` user rows in the device's user database.
void fillNumbers(const store::StoreFiles& files, int rows) {
    (void)store::Connection::openOrSeed(files);
    SQLite::Database db(files.userDatabase().string(), SQLite::OPEN_READWRITE);
    db.exec("DELETE FROM keynum; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
            "WHERE i < " +
            std::to_string(rows) +
            ") INSERT INTO keynum SELECT printf('Name %05d', i), "
            "'555-1234', 'assets//images/phone.png' FROM n; VACUUM;");
}

// The tile tap to the list shown: the screen is pushed and made, its database opened and the
// table rebuilt and loaded (the 500 ms cross-fade that follows is fixed and not counted).
void BM_TileTapToListShown(benchmark::State& state) {
    FakePlatform platform;
    AppHarness app(platform);
    if (!app.start()) {
        state.SkipWithError("the application did not start");
        return;
    }
    for (auto _ : state) {
        app.frame().slideView(QStringLiteral("numberResources"));
        QTest::qWaitFor([&] {
            auto* list = qobject_cast<RecordListController*>(
                app.window()->findChild<RecordListController*>());
            return list && list->model()->rowCount() > 0;
        });
        state.PauseTiming();
        app.frame().slideViewHome();
        app.waitForScreen(QStringLiteral("ovriMobileHomeView"));
        state.ResumeTiming();
    }
}

// Baseline: what the screen does with the database when it is made.
void BM_StoreOpenAndLoad(benchmark::State& state) {
    FakePlatform platform;
    const store::StoreFiles files = filesOf(platform);
    for (auto _ : state) {
        store::Connection connection = store::Connection::openOrSeed(files);
        store::ListTable table(connection, store::tableSpec("keynum"), files);
        benchmark::DoNotOptimize(table.getChecklist());
    }
}

// One add and one delete on 1,000 rows through the controller (entry rule, statements,
// rebuild, reload into the list model), the list back at 1,000 rows after each pair.
void BM_ControllerAddThenDelete(benchmark::State& state) {
    FakePlatform platform;
    OvriMobile frame(platform, filesOf(platform));
    fillNumbers(frame.storeFiles(), static_cast<int>(state.range(0)));
    RecordListController list;
    list.setFrame(&frame);
    list.setProfileName(QStringLiteral("numberResources"));
    list.created();
    list.editContent_changeStatesClick();
    for (auto _ : state) {
        list.setG(QStringLiteral("zz added"));
        list.setD(QStringLiteral("555-9876"));
        list.onAdd();
        list.rowTapped(list.model()->rowCount() - 1);
        list.onDelete();
    }
    state.counters["rows"] = list.model()->rowCount();
}

// Baseline: the same statements through the store alone.
void BM_StoreAddThenDelete(benchmark::State& state) {
    FakePlatform platform;
    const store::StoreFiles files = filesOf(platform);
    fillNumbers(files, static_cast<int>(state.range(0)));
    store::Connection connection = store::Connection::openUser(files);
    store::ListTable table(connection, store::tableSpec("keynum"), files);
    for (auto _ : state) {
        table.insert({"zz added", "555-9876", "assets//images/phone.png"});
        const auto list = table.getChecklist();
        (void)table.deleteAndCompact(list.rows.back().rowId);
        benchmark::DoNotOptimize(table.getChecklist());
    }
}
} // namespace

BENCHMARK(BM_TileTapToListShown)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StoreOpenAndLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControllerAddThenDelete)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreAddThenDelete)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
