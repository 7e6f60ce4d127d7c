// The baseline of the start-up benchmark: a bare Qt Quick ApplicationWindow with one Label, built
// against the same Qt as the application. It reports its first frame the way the application
// does (StartupReport.h), so both are timed by the same clock and pipe.
#include "StartupReport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        ApplicationWindow {
            width: 480
            height: 800
            visible: true
            Label { anchors.centerIn: parent; text: "OVRI" }
        }
    )");
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    // The bare window's first frame is also its "home screen": there is nothing more to wait for.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            static bool reported = false;
            if (std::exchange(reported, true))
                return;
            startupReport("frame");
            startupReport("ready");
            startupReport("shown");
            startupReport("drawn");
        },
        Qt::QueuedConnection);
    return QGuiApplication::exec();
}
