// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work on a worker thread of which only the newest counts, for the pages that compute on a copy of
// the sheet (the planner's search, the progression's levels): starting a job makes every older one
// stale; a stale job stops at its next look, and its result is never shown. One thread, so a newer
// job waits for the older to stop; a job still waiting to start is dropped. The page that shows the
// results holds its NewestJob, which therefore never outlives it.
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace vsc::ui {

class NewestJob {
public:
    // Whether the job that asks is still the newest; a job asks between its steps.
    using Wanted = std::function<bool()>;

    // Results are shown on the receiver's thread.
    explicit NewestJob(QObject* receiver);
    // The job under way is forgotten, and waited for.
    ~NewestJob();
    NewestJob(const NewestJob&) = delete;
    NewestJob& operator=(const NewestJob&) = delete;

    // Starts `work` (std::optional<R>(const Wanted&); none when it gave up) on the worker thread; its
    // result goes to `show` (void(R)) on the receiver's thread, unless a newer job has started or
    // forget() was called by then. Both are copied.
    template <class Work, class Show> void start(Work work, Show show);
    // Every job started so far is forgotten (Cancel): none of their results will be shown.
    void forget();
    // A job was started and neither its result shown nor the job forgotten.
    bool busy() const { return newest_.load() != done_; }
    // How many jobs were started.
    uint64_t started() const { return started_; }

private:
    void run(std::function<void()> task);

    QObject* receiver_;
    std::atomic<uint64_t> newest_{0}; // the newest job's number; every number before it is stale
    uint64_t done_ = 0;               // the job whose result is on show, or the last forgotten
    uint64_t started_ = 0;
    QThreadPool pool_;
};

template <class Work, class Show> void NewestJob::start(Work work, Show show) {
    using Result = typename std::invoke_result_t<Work&, const Wanted&>::value_type;
    const uint64_t job = ++newest_;
    ++started_;
    run([this, job, work = std::move(work), show = std::move(show)]() mutable {
        const Wanted wanted = [this, job] { return newest_.load() == job; };
        std::optional<Result> result = work(wanted);
        if (!result || !wanted())
            return;
        QMetaObject::invokeMethod(
            receiver_,
            [this, job, show, result = std::move(*result)]() mutable {
                if (newest_.load() != job)
                    return; // a newer job is under way, or this one was forgotten
                done_ = job;
                show(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace vsc::ui
