#pragma once

#include "Wait.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QTest>
#include <QVariant>

// Runs `script` on the page of a web view and waits for its result (an invalid QVariant when
// none came). It runs in the application's own script world: the pages' own scripts are off,
// and that world still reads the page's document.
inline QVariant runPageScript(QObject* web, const QString& script) {
    QQmlEngine* engine = qmlEngine(web);
    QJSValue box = engine->newObject();
    const QJSValue callback =
        engine
            ->evaluate(QStringLiteral(
                "(function(box) { return function(r) { box.value = r; box.done = true } })"))
            .call({box});
    constexpr quint32 kApplicationWorld = 1;
    QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, script),
                              Q_ARG(quint32, kApplicationWorld), Q_ARG(QJSValue, callback));
    if (!ovri::testing::waitFor([&] { return box.property(QStringLiteral("done")).toBool(); },
                                10000))
        return {};
    return box.property(QStringLiteral("value")).toVariant();
}
