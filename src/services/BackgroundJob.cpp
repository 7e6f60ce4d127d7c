// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#include "services/BackgroundJob.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QThreadPool>

#include <atomic>

namespace {

Q_LOGGING_CATEGORY(lcBackgroundJob, "ovri.services")

// Runs `step` on the UI thread. Posted to the application object, which outlives every owner,
// so that a dropped result is still handed to its clean-up once the owner is gone.
void postToUiThread(std::function<void()> step) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step), Qt::QueuedConnection);
}

} // namespace

// One job's guard. `stopped` is set on the UI thread only, and read there before anything is
// delivered; the worker reads it too, to stop early.
struct BackgroundJob::State {
    std::atomic<bool> stopped = false;
};

bool BackgroundJob::Worker::stopped() const {
    return m_state->stopped.load();
}

void BackgroundJob::Worker::onUiThread(std::function<void()> step) const {
    postToUiThread([state = m_state, step = std::move(step)] {
        if (!state->stopped.load())
            step();
    });
}

BackgroundJob::~BackgroundJob() {
    cancel();
}

void BackgroundJob::cancel() {
    if (!m_current)
        return;
    m_current->stopped = true;
    m_current.reset();
}

void BackgroundJob::logFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& thrown) {
        qCWarning(lcBackgroundJob) << "work off the UI thread failed:" << thrown.what();
    } catch (...) {
        qCWarning(lcBackgroundJob) << "work off the UI thread failed with an unknown exception";
    }
}

void BackgroundJob::run(ErasedWork work) {
    cancel();
    auto state = std::make_shared<State>();
    m_current = state;
    // `this` is used only while the job is current, and the destructor stops it first: both
    // happen on the UI thread, so the owner is alive whenever the job is.
    QThreadPool::globalInstance()->start([this, state, work = std::move(work)] {
        Ending ending = work(Worker(state));
        postToUiThread([this, state, ending = std::move(ending)] {
            if (state->stopped.load()) {
                if (ending.dropped)
                    ending.dropped();
                return;
            }
            // Delivered once: a step posted later, by a copy of the worker, runs no more.
            state->stopped = true;
            m_current.reset();
            ending.delivered();
        });
    });
}
