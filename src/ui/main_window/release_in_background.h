#pragma once

#include <QThreadPool>

#include <utility>

namespace quorlin {

// Destroys `value` on a pool thread. A pass's lists of a million rows hold a
// million strings each, and freeing them would keep the GUI thread for tens
// of milliseconds; implicitly shared data may be let go from any thread.
template <typename T>
void release_in_background(T&& value)
{
    auto* held = new std::decay_t<T>(std::forward<T>(value));
    QThreadPool::globalInstance()->start([held] { delete held; });
}

} // namespace quorlin
