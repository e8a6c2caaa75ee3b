#pragma once

#include <QtGlobal>

#include <vector>

namespace quorlin {

// Entries found by a key that is not stored here: a slot holds only the
// entry's number, filed under the key's hash, and `holds(entry)` tells
// whether an entry has the key looked for. A fraction of what a hash of the
// keys' strings takes.
class KeyIndex {
public:
    // Room for `count` entries.
    explicit KeyIndex(qsizetype count)
    {
        size_t size = 16;
        while (size < size_t(count) * 2)
            size *= 2;
        slots_.assign(size, 0);
    }

    // The entry that holds the key of hash `hash`, or -1.
    template <typename Holds> qsizetype find(size_t hash, Holds holds) const
    {
        for (size_t slot = first(hash); slots_[slot] != 0; slot = next(slot)) {
            if (holds(qsizetype(slots_[slot] - 1)))
                return slots_[slot] - 1;
        }
        return -1;
    }

    // `entry` under its key of hash `hash`, in place of any entry that
    // holds the same key.
    template <typename Holds> void put(qsizetype entry, size_t hash, Holds holds)
    {
        size_t slot = first(hash);
        while (slots_[slot] != 0 && !holds(qsizetype(slots_[slot] - 1)))
            slot = next(slot);
        slots_[slot] = quint32(entry + 1);
    }

private:
    size_t first(size_t hash) const { return hash & (slots_.size() - 1); }
    size_t next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    // Entry + 1; 0: empty.
    std::vector<quint32> slots_;
};

} // namespace quorlin
