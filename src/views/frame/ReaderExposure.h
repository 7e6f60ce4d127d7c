#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

// Puts into the screen reader's tree the items that keep an accessibility tree of their own
// but that Qt Quick does not list among its accessible items (the desktop web engine's view,
// which holds the page's words).
class ReaderExposure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Lists the web engine view under `root` (an item of a file that imports QtQuick) in the tree.
    Q_INVOKABLE static void exposeWebContent(QQuickItem* root);
};
