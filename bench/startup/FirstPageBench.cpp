// One timing of the first content page in a fresh process: from a tap on "Floods" in the threat
// list to the page's text shown in the web view (loaded and painted). Printed as
// "first-page-ms <milliseconds>"; startup_bench runs it several times, each in a new process,
// since only the first page of a process pays for starting the web engine.
#include "../../tests/support/AppHarness.h"
#include "../../tests/support/FakePlatform.h"
#include "../../tests/support/PagePainted.h"
#include "views/content/ContentViewerController.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(OvriPlugin)

namespace {

int timeFirstPage() {
    FakePlatform platform;
    AppHarness app(platform, AppHarness::Timings::Real);
    if (!app.startPastSplash() || !app.tap("btn4") || !app.waitForScreen("threatsListPage"))
        return 1;
    app.settle();
    QQuickItem* list = app.item("viewsList");
    QQuickItem* floods = nullptr;
    for (QQuickItem* row : list ? list->property("contentItem").value<QQuickItem*>()->childItems()
                                : QList<QQuickItem*>{})
        if (row->objectName() == "threatListItemRenderer" && row->property("index").toInt() == 2)
            floods = row;
    if (!floods)
        return 1;
    QElapsedTimer timer;
    timer.start();
    app.tapAt(floods->mapToScene(QPointF(floods->width() / 2, floods->height() / 2)).toPoint());
    const bool shown = ovri::testing::waitFor(
        [&] {
            auto* viewer = qobject_cast<ContentViewerController*>(app.controller());
            QObject* web = viewer ? viewer->webView() : nullptr;
            if (!web || web->property("loading").toBool() ||
                web->property("loadProgress").toInt() != 100)
                return false;
            return pagePainted(app.window()->grabWindow(), viewer->webViewRect().toRect());
        },
        ovri::testing::scaledTimeout(60000));
    if (!shown)
        return 1;
    std::printf("first-page-ms %.1f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    ApplicationShell::prepareProcess();
    QGuiApplication application(argc, argv);
    return timeFirstPage();
}
