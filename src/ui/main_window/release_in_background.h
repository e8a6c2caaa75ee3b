#pragma once

#include <QThreadPool>

#include <utility>

namespace quorlin {

// Gives the allocator's free pages back to the system on a pool thread; calls
// that come while one runs are served by one more round after it.
void return_free_memory();
// The same once nothing has been released for a moment: a give-back holds
// each allocator arena in turn, and the worker threads of a pass that runs
// meanwhile would wait for it.
void return_free_memory_when_quiet();

// Destroys `value` on a pool thread, then gives back what it held once
// releases stop. A pass's lists of a million rows hold a million strings
// each, and freeing them would keep the GUI thread for tens of milliseconds;
// implicitly shared data may be let go from any thread.
template <typename T> void release_in_background(T&& value)
{
    auto* held = new std::decay_t<T>(std::forward<T>(value));
    QThreadPool::globalInstance()->start([held] {
        delete held;
        return_free_memory_when_quiet();
    });
}

} // namespace quorlin
