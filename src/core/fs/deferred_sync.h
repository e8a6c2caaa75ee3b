#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorlin {

// Brings a file to the disk (fdatasync) on a thread of its own, so that
// its writer goes on while the disk works. Requests made while a sync runs
// are served by one more sync after it. The thread starts at the first
// request; the destructor waits for the sync in progress.
class DeferredSync {
public:
    explicit DeferredSync(int fd);
    ~DeferredSync();
    DeferredSync(const DeferredSync&) = delete;
    DeferredSync& operator=(const DeferredSync&) = delete;

    // Starts a sync of what was written so far.
    void request();

private:
    void serve();

    int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace quorlin
