// SPDX-FileCopyrightText: 2026-2027 The OVRI developers
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Work off the UI thread for one owner that runs one job at a time: the work runs on a worker
// of the global thread pool, and what it hands back (its progress steps, then its result or
// its failure) runs on the UI thread, but only while the job is still the current one. A job
// started later, cancel() or this object's destruction (with its owner) makes the earlier job
// deliver nothing; its result, once there, goes to `dropped` instead, which may still clean up
// what the work left (a file written after the cancel).
//
// Start, cancel and destroy on the UI thread. What a Worker posts and what a Delivery runs
// happens there too, so that a cancel and a delivery never race: whichever runs first decides.
class BackgroundJob {
    struct State;

public:
    // What the work is handed on its worker thread.
    class Worker {
    public:
        // Whether the job was cancelled or superseded; long work checks it between steps.
        [[nodiscard]] bool stopped() const;
        // Runs `step` on the UI thread, unless the job has stopped by then. Steps run in the
        // order they were posted, all before the result.
        void onUiThread(std::function<void()> step) const;

    private:
        friend class BackgroundJob;
        explicit Worker(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    // What runs on the UI thread when the work ends.
    template <typename Result> struct Delivery {
        // The result of the current job.
        std::function<void(Result&)> done;
        // The work of the current job threw instead; the exception is logged already.
        std::function<void(std::exception_ptr)> failed;
        // The result of a job that stopped being current (optional). Runs even if the owner is
        // gone, so it may use only what it holds itself.
        std::function<void(Result&)> dropped = {};
    };

    BackgroundJob() = default;
    // Cancels the job under way.
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Cancels the job under way, if any, and starts `work` (called with a const Worker&, and
    // returning the result) as the current one.
    template <typename Work, typename Result = std::invoke_result_t<Work&, const Worker&>>
    void start(Work work, Delivery<Result> delivery);

    // The current job delivers nothing; its work sees stopped() from now on.
    void cancel();
    // Whether a job was started and has neither delivered nor been cancelled.
    [[nodiscard]] bool busy() const { return m_current != nullptr; }

private:
    // What the worker hands the UI thread: the step for a current job, and the one for a job
    // that has stopped being current.
    struct Ending {
        std::function<void()> delivered;
        std::function<void()> dropped;
    };
    using ErasedWork = std::function<Ending(const Worker&)>;

    void run(ErasedWork work);
    static void logFailure(const std::exception_ptr& failure);

    std::shared_ptr<State> m_current;
};

template <typename Work, typename Result>
void BackgroundJob::start(Work work, Delivery<Result> delivery) {
    static_assert(!std::is_void_v<Result>, "the work returns what its delivery receives");
    run([work = std::move(work),
         delivery = std::move(delivery)](const Worker& worker) mutable -> Ending {
        std::shared_ptr<Result> result;
        try {
            result = std::make_shared<Result>(work(worker));
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            logFailure(failure);
            return {
                .delivered = [failed = std::move(delivery.failed), failure] { failed(failure); },
                .dropped = {}};
        }
        return {.delivered = [done = std::move(delivery.done), result] { done(*result); },
                .dropped =
                    [dropped = std::move(delivery.dropped), result] {
                        if (dropped)
                            dropped(*result);
                    }};
    });
}
