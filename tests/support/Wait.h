// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "TestTimeouts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ovri::testing {

// Waits until `condition` holds or `timeout` ms have passed, and says whether it holds.
//
// Qt Test's own waits (QTest::qWaitFor, QTRY_*) sleep 10 ms between turns of the event loop.
// The web engine runs its browser-side tasks on that loop, and each reply from its other threads
// and processes waits out a sleep, so under them a page takes seconds to load. This wait runs an event loop instead, which sleeps only until the next
// event, and looks at the condition on a short timer. The check is single-shot and restarted
// after each look, so a condition that itself waits (a page script) is never entered twice, and
// the loop is given at least as much time as the last look took, so that an expensive condition
// (a window grab) cannot take the thread from the work it waits for.
template <typename Condition>
[[nodiscard]] bool waitFor(Condition condition, int timeout = scaledDefaultTimeout()) {
#ifdef __clang_analyzer__
    // The static analyzer is shown Qt Test's own wait, whose paths it knows; it cannot follow
    // the loop's callback below.
    return QTest::qWaitFor(std::move(condition), timeout);
#else
    // Events delivered while the condition already holds could change it again.
    if (condition())
        return true;
    constexpr int kLeastPause = 2;
    const QDeadlineTimer deadline(timeout, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer look;
    look.setSingleShot(true);
    look.setTimerType(Qt::PreciseTimer);
    bool met = false;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        // As Qt Test's waits do: objects released with deleteLater() are gone before a look.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer took;
        took.start();
        met = condition();
        if (met || deadline.hasExpired()) {
            loop.quit();
            return;
        }
        look.start(int(std::clamp<qint64>(
            took.elapsed(), kLeastPause, std::max<qint64>(kLeastPause, deadline.remainingTime()))));
    });
    look.start(kLeastPause);
    loop.exec();
    return met || condition();
#endif
}

// Whether the running test has failed already, which ends a QTRY_ wait as Qt Test's does.
[[nodiscard]] inline bool runningTestFailed() {
    return QTest::runningTest() && QTest::currentTestFailed();
}

} // namespace ovri::testing

// The QTRY_ forms wait through ovri::testing::waitFor, so that every test that includes this
// keeps the event loop turning; the forms without a bound wait within the scaled default, those
// with one within the bound they name, as Qt Test's do.
// The static analyzer is shown Qt Test's own bounded forms, whose paths it knows.
#ifndef __clang_analyzer__
#undef QTRY_VERIFY_WITH_TIMEOUT
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                                    \
    do {                                                                                           \
        (void)ovri::testing::waitFor(                                                              \
            [&] { return ovri::testing::runningTestFailed() || bool(expr); }, (timeout));          \
        QVERIFY(expr);                                                                             \
    } while (false)
#undef QTRY_VERIFY2_WITH_TIMEOUT
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)                                \
    do {                                                                                           \
        (void)ovri::testing::waitFor(                                                              \
            [&] { return ovri::testing::runningTestFailed() || bool(expr); }, (timeout));          \
        QVERIFY2(expr, messageExpression);                                                         \
    } while (false)
#undef QTRY_COMPARE_WITH_TIMEOUT
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                                         \
    do {                                                                                           \
        (void)ovri::testing::waitFor(                                                              \
            [&] { return ovri::testing::runningTestFailed() || (expr) == (expected); },            \
            (timeout));                                                                            \
        QCOMPARE(expr, expected);                                                                  \
    } while (false)
#undef QTRY_COMPARE_OP_WITH_TIMEOUT_IMPL
#define QTRY_COMPARE_OP_WITH_TIMEOUT_IMPL(left, right, op, opId, timeout)                          \
    do {                                                                                           \
        (void)ovri::testing::waitFor(                                                              \
            [&] { return ovri::testing::runningTestFailed() || ((left)op(right)); }, (timeout));   \
        QCOMPARE_OP_IMPL(left, right, op, opId);                                                   \
    } while (false)
#endif
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, ovri::testing::scaledDefaultTimeout())
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, ovri::testing::scaledDefaultTimeout())
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected)                                                               \
    QTRY_COMPARE_WITH_TIMEOUT(expr, expected, ovri::testing::scaledDefaultTimeout())
