#pragma once

// What the content screens' tests share: a stand-in for the platform's web view, and the
// application started on a device with helpers for the threat list, the hub and the viewer.
#include "../support/AppHarness.h"
#include "../support/FakePlatform.h"
#include "views/content/ContentViewerController.h"

#include <QDir>
#include <QQuickItem>

namespace content_testing {

// Stands in for the platform's web view: the same properties and history call, no browser.
inline const QByteArray kStandInWebView = QByteArrayLiteral(R"(
import QtQuick
Item {
    objectName: "webView"
    property url url
    property bool canGoBack: false
    property int backSteps: 0
    function goBack() { backSteps += 1; canGoBack = false }
}
)");

inline QString screenshotPath(const QString& name) {
    const QString folder = screenshotFolder();
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

// The application started on a device, past its splash, with helpers for the content screens.
class Session {
public:
    explicit Session(FakePlatform& device) : platform(device), app(device) {}

    [[nodiscard]] bool start() {
        return app.start() && ovri::testing::waitFor([this] { return !app.item("splash"); },
                                                     ovri::testing::scaledDefaultTimeout());
    }
    [[nodiscard]] bool openThreatList() {
        return app.tap("btn4") && app.waitForScreen("threatsListPage");
    }
    [[nodiscard]] bool openHub() {
        return app.tap("btn6") && app.waitForScreen("basicPreparedness");
    }

    // The threat list's row `index`, scrolled into view.
    [[nodiscard]] QQuickItem* row(int index) const {
        QQuickItem* list = app.item("viewsList");
        if (!list)
            return nullptr;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index),
                                  Q_ARG(int, 2 /* ListView.Contain */));
        QMetaObject::invokeMethod(list, "forceLayout");
        auto* content = list->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* item : content->childItems())
            if (item->objectName() == "threatListItemRenderer" &&
                item->property("index").toInt() == index && item->isVisible())
                return item;
        return nullptr;
    }
    [[nodiscard]] bool tapRow(int index) const {
        QQuickItem* item = row(index);
        if (!item)
            return false;
        app.tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }
    [[nodiscard]] bool openThreat(int index) const {
        return tapRow(index) && app.waitForScreen("threatsPageView") &&
               ovri::testing::waitFor([this] { return webView() != nullptr; },
                                      ovri::testing::scaledDefaultTimeout());
    }

    // Saves the screen as shown at `size` (once it has followed that size) as "<screen>-WxH".
    [[nodiscard]] bool screenshotAt(const QString& screen, QSize size) const {
        const bool followed = ovri::testing::waitFor(
            [&] {
                QQuickItem* bar = app.item("titleBar");
                return bar && bar->width() == size.width();
            },
            ovri::testing::scaledDefaultTimeout());
        return followed &&
               app.screenshot(screenshotPath(
                   QStringLiteral("%1-%2x%3").arg(screen).arg(size.width()).arg(size.height())));
    }

    [[nodiscard]] ContentViewerController* viewer() const {
        return qobject_cast<ContentViewerController*>(app.controller());
    }
    [[nodiscard]] QObject* webView() const { return viewer() ? viewer()->webView() : nullptr; }
    [[nodiscard]] QString tempFolder() const { return platform.cacheFolder() + "/threatPages"; }

    FakePlatform& platform;
    AppHarness app;
};

} // namespace content_testing
