// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
// Work off the UI thread hands back its progress and its result on the UI thread, and only while
// it is the current job: a newer job, a cancel or the owner's end drops what it still had.
#include "../support/TestTimeouts.h"
#include "services/BackgroundJob.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

using ovri::testing::defaultTimeout;
using ovri::testing::scaledTimeout;

// Holds a work on its worker thread until the test lets it go.
struct Gate {
    QSemaphore entered;
    QSemaphore opened;
    // On the worker: says it is there, then waits.
    void pass() {
        entered.release();
        opened.acquire();
    }
};

// What one job handed back, as seen on the UI thread.
struct Seen {
    std::vector<int> progress;
    bool progressOnUiThread = true;
    int done = 0;
    int doneCount = 0;
    bool doneOnUiThread = false;
    bool failed = false;
    int dropped = 0;
    int droppedCount = 0;
};

[[nodiscard]] bool onUiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

[[nodiscard]] BackgroundJob::Delivery<int> recordInto(const std::shared_ptr<Seen>& seen) {
    return {.done =
                [seen](int& result) {
                    seen->done = result;
                    ++seen->doneCount;
                    seen->doneOnUiThread = onUiThread();
                },
            .failed = [seen](const std::exception_ptr&) { seen->failed = true; },
            .dropped =
                [seen](int& result) {
                    seen->dropped = result;
                    ++seen->droppedCount;
                }};
}

// Posts `step` as progress, recorded only if it arrives.
void post(const BackgroundJob::Worker& worker, const std::shared_ptr<Seen>& seen, int step) {
    worker.onUiThread([seen, step] {
        seen->progress.push_back(step);
        seen->progressOnUiThread = seen->progressOnUiThread && onUiThread();
    });
}

const int kWait = scaledTimeout(defaultTimeout);

} // namespace

class BackgroundJobTest : public QObject {
    Q_OBJECT

private slots:
    void deliversProgressThenResultOnTheUiThread();
    void aJobNoLongerCurrentDeliversNothing_data();
    void aJobNoLongerCurrentDeliversNothing();
    void theOwnerMayGoWhileTheWorkRuns();
    void aThrowingWorkEndsWithAFailure_data();
    void aThrowingWorkEndsWithAFailure();
};

void BackgroundJobTest::deliversProgressThenResultOnTheUiThread() {
    BackgroundJob job;
    auto seen = std::make_shared<Seen>();
    auto workedOffUiThread = std::make_shared<bool>(false);
    job.start(
        [seen, workedOffUiThread](const BackgroundJob::Worker& worker) {
            *workedOffUiThread = !onUiThread();
            post(worker, seen, 1);
            post(worker, seen, 2);
            return 42;
        },
        recordInto(seen));
    QVERIFY(job.busy());
    QTRY_COMPARE_WITH_TIMEOUT(seen->doneCount, 1, kWait);
    QVERIFY(*workedOffUiThread);
    QCOMPARE(seen->progress, (std::vector<int>{1, 2}));
    QVERIFY(seen->progressOnUiThread);
    QCOMPARE(seen->done, 42);
    QVERIFY(seen->doneOnUiThread);
    QVERIFY(!job.busy());
    QCOMPARE(seen->droppedCount, 0);
}

void BackgroundJobTest::aJobNoLongerCurrentDeliversNothing_data() {
    QTest::addColumn<bool>("superseded");
    QTest::newRow("a newer job started") << true;
    QTest::newRow("cancelled") << false;
}

// The earlier work is stopped while it runs: it sees that, and what it posts afterwards, its
// result and its progress, reach nothing but the clean-up.
void BackgroundJobTest::aJobNoLongerCurrentDeliversNothing() {
    QFETCH(bool, superseded);
    BackgroundJob job;
    Gate gate;
    auto earlier = std::make_shared<Seen>();
    auto sawStopped = std::make_shared<bool>(false);
    job.start(
        [&gate, earlier, sawStopped](const BackgroundJob::Worker& worker) {
            gate.pass();
            *sawStopped = worker.stopped();
            post(worker, earlier, 1);
            return 1;
        },
        recordInto(earlier));
    QVERIFY(gate.entered.tryAcquire(1, kWait));

    auto newer = std::make_shared<Seen>();
    if (superseded)
        job.start([](const BackgroundJob::Worker&) { return 2; }, recordInto(newer));
    else
        job.cancel();
    QCOMPARE(job.busy(), superseded);
    gate.opened.release();

    QTRY_COMPARE_WITH_TIMEOUT(earlier->droppedCount, 1, kWait);
    QCOMPARE(earlier->dropped, 1);
    QVERIFY(*sawStopped);
    QCOMPARE(earlier->doneCount, 0);
    QVERIFY(earlier->progress.empty());
    if (superseded) {
        QTRY_COMPARE_WITH_TIMEOUT(newer->doneCount, 1, kWait);
        QCOMPARE(newer->done, 2);
        QCOMPARE(newer->droppedCount, 0);
    }
    QVERIFY(!job.busy());
}

// The owner holds the job and is what the deliveries use: once it is gone, nothing of it is
// touched (the sanitizer tree reports any use after its end), and the clean-up still runs.
void BackgroundJobTest::theOwnerMayGoWhileTheWorkRuns() {
    struct Owner {
        BackgroundJob job;
        int progress = 0;
        int result = 0;
    };
    auto owner = std::make_unique<Owner>();
    Gate gate;
    auto dropped = std::make_shared<int>(0);
    Owner* self = owner.get();
    owner->job.start(
        [&gate, self](const BackgroundJob::Worker& worker) {
            gate.pass();
            worker.onUiThread([self] { ++self->progress; });
            return 7;
        },
        {.done = [self](int& result) { self->result = result; },
         .failed = [self](const std::exception_ptr&) { self->result = -1; },
         .dropped = [dropped](int& result) { *dropped = result; }});
    QVERIFY(gate.entered.tryAcquire(1, kWait));
    owner.reset();
    gate.opened.release();
    QTRY_COMPARE_WITH_TIMEOUT(*dropped, 7, kWait);
}

void BackgroundJobTest::aThrowingWorkEndsWithAFailure_data() {
    QTest::addColumn<int>("thrown");
    QTest::newRow("a standard exception") << 0;
    QTest::newRow("out of memory") << 1;
    QTest::newRow("not a standard exception") << 2;
}

void BackgroundJobTest::aThrowingWorkEndsWithAFailure() {
    QFETCH(int, thrown);
    BackgroundJob job;
    auto seen = std::make_shared<Seen>();
    auto failure = std::make_shared<std::exception_ptr>();
    auto delivery = recordInto(seen);
    delivery.failed = [seen, failure](const std::exception_ptr& caught) {
        seen->failed = true;
        *failure = caught;
    };
    job.start(
        [thrown](const BackgroundJob::Worker&) -> int {
            if (thrown == 0)
                throw std::runtime_error("the disk went away");
            if (thrown == 1)
                throw std::bad_alloc();
            throw 3;
        },
        delivery);
    QTRY_VERIFY_WITH_TIMEOUT(seen->failed, kWait);
    QVERIFY(!job.busy());
    QCOMPARE(seen->doneCount, 0);
    QCOMPARE(seen->droppedCount, 0);
    // What was thrown reaches the failure as it was.
    try {
        std::rethrow_exception(*failure);
    } catch (const std::runtime_error& error) {
        QCOMPARE(thrown, 0);
        QCOMPARE(QByteArray(error.what()), QByteArray("the disk went away"));
    } catch (const std::bad_alloc&) {
        QCOMPARE(thrown, 1);
    } catch (int value) {
        QCOMPARE(thrown, 2);
        QCOMPARE(value, 3);
    }
}

QTEST_GUILESS_MAIN(BackgroundJobTest)
#include "tst_backgroundJob.moc"
