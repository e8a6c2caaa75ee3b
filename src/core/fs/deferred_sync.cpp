#include "core/fs/deferred_sync.h"

#include <system_error>

#include <unistd.h>

namespace quorlin {

DeferredSync::DeferredSync(int fd)
    : fd_(fd)
{
}

DeferredSync::~DeferredSync()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void DeferredSync::request()
{
    {
        const std::lock_guard lock(mutex_);
        wanted_ = true;
    }
    if (thread_.joinable()) {
        wake_.notify_one();
        return;
    }
    try {
        thread_ = std::thread(&DeferredSync::serve, this);
    } catch (const std::system_error&) {
        ::fdatasync(fd_); // no thread to be had: the writer waits instead
    }
}

void DeferredSync::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return wanted_ || quit_; });
        if (quit_)
            return; // the owner syncs for itself at the end
        wanted_ = false;
        lock.unlock();
        ::fdatasync(fd_);
        lock.lock();
    }
}

} // namespace quorlin
