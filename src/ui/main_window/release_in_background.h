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

// Whether what a release frees is given back to the system.
enum class GiveBack : bool { No, Yes };

// Destroys `value` on a pool thread, and with `give_back` gives what it held
// back to the system once releases stop. A pass's lists of a million rows
// hold a million strings each, and freeing them would keep the GUI thread
// for tens of milliseconds; implicitly shared data may be let go from any
// thread. Lists of every row (a load's, a sort's, a batch's) give back: the
// next ones are made on other threads, whose arenas would not reuse their
// room. A pass's column does not: the next pass's threads reuse it, and room
// given back would cost them page faults.
template <typename T> void release_in_background(T&& value, GiveBack give_back = GiveBack::No)
{
    auto* held = new std::decay_t<T>(std::forward<T>(value));
    QThreadPool::globalInstance()->start([held, give_back] {
        delete held;
        if (give_back == GiveBack::Yes)
            return_free_memory_when_quiet();
    });
}

} // namespace quorlin
