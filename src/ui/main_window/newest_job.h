#pragma once

#include "ui/main_window/release_in_background.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <utility>

namespace quorlin {

// What every job of a NewestJob carries: whether it was overtaken.
struct StoppableJob {
    std::atomic<bool> stop {false};

    bool stopped() const { return stop.load(std::memory_order_relaxed); }
};

// One job at a time, the newest winning: a start stops the job before it,
// and nothing a stopped job would hand back ever arrives. Work runs on the
// helper's own threads, what follows it on the thread the helper lives on;
// a job let go there is freed on a pool thread, as it may hold a million
// rows. Closing stops the running job and waits for its threads, so work
// looks at its stop flag often.
template <typename Job> class NewestJob {
public:
    // `threads`: how many may work for one job at once; none, for jobs
    // that go on in slices on this thread only.
    explicit NewestJob(int threads = 0)
    {
        if (threads > 0) {
            pool_ = std::make_unique<QThreadPool>();
            pool_->setMaxThreadCount(threads);
        }
    }
    ~NewestJob()
    {
        cancel();
        if (pool_)
            pool_->waitForDone();
    }
    NewestJob(const NewestJob&) = delete;
    NewestJob& operator=(const NewestJob&) = delete;

    // The new running job, made of `args`; the one before is stopped.
    template <typename... Args> std::shared_ptr<Job> start(Args&&... args)
    {
        cancel();
        job_ = std::make_shared<Job>(std::forward<Args>(args)...);
        return job_;
    }
    void cancel()
    {
        if (!job_)
            return;
        job_->stop.store(true);
        release_in_background(std::exchange(job_, nullptr));
    }
    bool running() const { return job_ != nullptr; }
    bool is_current(const std::shared_ptr<Job>& job) const { return job == job_; }
    // Ends `job` if it is still the running one: whether it was.
    bool end(const std::shared_ptr<Job>& job)
    {
        if (!is_current(job))
            return false;
        job_.reset();
        return true;
    }
    int threads() const { return pool_ ? pool_->maxThreadCount() : 0; }

    // Runs `work(Job&)` on `count` threads at once, then `then(job)` here
    // once the last has returned, unless the job was stopped by then.
    template <typename Work, typename Then>
    void run(const std::shared_ptr<Job>& job, int count, Work work, Then then)
    {
        auto left = std::make_shared<std::atomic<int>>(count);
        for (int t = 0; t < count; ++t) {
            pool_->start([this, job, left, work, then] {
                work(*job);
                if (left->fetch_sub(1) == 1 && !job->stopped())
                    later(job, then);
            });
        }
    }

    // Runs `next(job)` on a later turn of this thread's event loop, unless
    // the job was stopped by then; the window answers in between. The call
    // waiting does not hold the job: one dropped unrun (on closing) would
    // free it on this thread.
    template <typename Next> void later(const std::shared_ptr<Job>& job, Next next)
    {
        QMetaObject::invokeMethod(
            &context_,
            [this, waiting = std::weak_ptr<Job>(job), next] {
                std::shared_ptr<Job> job = waiting.lock();
                if (job && is_current(job))
                    next(job);
                if (job && !is_current(job))
                    release_in_background(std::move(job));
            },
            Qt::QueuedConnection);
    }

private:
    std::unique_ptr<QThreadPool> pool_;
    // Calls posted to it die with it, after the threads have ended.
    QObject context_;
    std::shared_ptr<Job> job_;
};

} // namespace quorlin
