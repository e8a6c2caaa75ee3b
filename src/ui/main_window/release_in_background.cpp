#include "ui/main_window/release_in_background.h"

#include "core/base/platform.h"

#include <atomic>

namespace quorlin {

void return_free_memory_soon()
{
    static std::atomic<bool> waiting {false};
    if (waiting.exchange(true))
        return;
    QThreadPool::globalInstance()->start([] {
        // Whatever is freed from here on asks again.
        waiting.store(false);
        platform::return_free_memory();
    });
}

} // namespace quorlin
