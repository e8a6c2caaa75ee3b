#include "ui/main_window/release_in_background.h"

#include "core/base/platform.h"

#include <atomic>

namespace quorlin {

void return_free_memory_soon()
{
    // Calls since the running give-back began; only the first starts one.
    static std::atomic<int> asked {0};
    if (asked.fetch_add(1) != 0)
        return;
    QThreadPool::globalInstance()->start([] {
        for (int served = asked.load();; served = asked.load()) {
            platform::return_free_memory();
            // What was freed after a call came during this one asks again.
            if (asked.fetch_sub(served) == served)
                return;
        }
    });
}

} // namespace quorlin
