#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace quorlin {

// std::stable_sort's order, found in runs that are then merged pairwise, so
// that `stop` is looked at every few milliseconds: one call sorting a
// million names takes half a second that nothing can cut short. Returns
// false once stopped, `items` then in no particular order.
template <typename T, typename Less>
bool stoppable_stable_sort(std::vector<T>& items, Less less, const std::atomic<bool>* stop)
{
    constexpr std::size_t RUN = 1 << 12;
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    const std::size_t count = items.size();
    for (std::size_t first = 0; first < count; first += RUN) {
        if (stopped())
            return false;
        std::stable_sort(items.begin() + first, items.begin() + std::min(count, first + RUN), less);
    }
    if (count <= RUN)
        return true;
    std::vector<T> merged(count);
    for (std::size_t width = RUN; width < count; width *= 2) {
        for (std::size_t first = 0; first < count; first += 2 * width) {
            std::size_t left = first, right = std::min(count, first + width), out = first;
            const std::size_t middle = right, last = std::min(count, first + 2 * width);
            while (left < middle && right < last) {
                if (out % RUN == 0 && stopped())
                    return false;
                // Equal items from the first run go first: the order stays stable.
                merged[out++] = std::move(less(items[right], items[left]) ? items[right++] : items[left++]);
            }
            std::move(items.begin() + left, items.begin() + middle, merged.begin() + out);
            std::move(items.begin() + right, items.begin() + last, merged.begin() + out + (middle - left));
        }
        items.swap(merged);
    }
    return true;
}

} // namespace quorlin
