// Writing the family plan sheet with 1,000 rows in every table, beside saving the same user
// database with the file browser's save (a plain atomic copy), measured in the same run.
#include "../../tests/sheet/PlanFixture.h"
#include "support/FakePlatform.h"

#include "sheet/PlanReader.h"
#include "sheet/SheetBuilder.h"
#include "store/DatabaseFiles.h"
#include "store/StoreFiles.h"
#include "views/familyPlan/PlanSheetExporter.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A device whose user database holds `rows` rows in every table of the plan.
struct BenchDevice {
    FakePlatform platform;
    store::StoreFiles files;

    explicit BenchDevice(int rows) {
        files.privateFolder = fs::path(QFile::encodeName(platform.privateFolder()).toStdString());
        files.applicationFolder = OVRI_APP_DIR;
        fs::copy_file(files.seedDatabase(), files.userDatabase());
        planfixture::fillEveryTable(files.userDatabase(), rows);
    }
};

// The baseline: the file browser's save of the same database.
void BM_SaveUserDatabase(benchmark::State& state) {
    BenchDevice device(static_cast<int>(state.range(0)));
    const fs::path target =
        fs::path(QFile::encodeName(device.platform.documentsFolder()).toStdString()) /
        "kelvoApp.db";
    for ([[maybe_unused]] auto _ : state) {
        store::exportUserDatabase(device.files, target);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(target));
}

// Reading the plan and laying it out, without drawing: the part that needs no toolkit.
void BM_ReadAndLayOutPlan(benchmark::State& state) {
    BenchDevice device(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        const sheet::Sheet laidOut =
            sheet::buildSheet(sheet::readPlan(device.files.userDatabase()), "today");
        benchmark::DoNotOptimize(laidOut.sections.size());
    }
}

// "Share Family Plan" whole: read, lay out, draw the PDF, write it atomically, hand it over.
void BM_WritePlanSheet(benchmark::State& state) {
    BenchDevice device(static_cast<int>(state.range(0)));
    PlanSheetExporter exporter(device.platform, device.files);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(exporter.sharePlan());
        device.platform.sharedFiles.clear();
    }
    state.counters["bytes"] =
        static_cast<double>(QFileInfo(exporter.targetPath(QDate::currentDate())).size());
}

BENCHMARK(BM_SaveUserDatabase)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndLayOutPlan)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlanSheet)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
