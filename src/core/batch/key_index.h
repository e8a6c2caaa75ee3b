#pragma once

#include <QHashFunctions>
#include <QStringView>

#include <vector>

namespace quorlin {

// Entries found by a key that lives elsewhere (in a list beside it): a slot
// holds only the entry's number, and the key is read back through `key_of`
// to compare. A fraction of what a hash of the keys' strings takes.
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

    // The entry under `key`, or -1.
    template <typename KeyOf> qsizetype find(QStringView key, KeyOf key_of) const
    {
        for (size_t slot = first(key); slots_[slot] != 0; slot = next(slot)) {
            if (key_of(qsizetype(slots_[slot] - 1)) == key)
                return slots_[slot] - 1;
        }
        return -1;
    }

    // `entry` under its key `key`, in place of any entry there.
    template <typename KeyOf> void put(qsizetype entry, QStringView key, KeyOf key_of)
    {
        size_t slot = first(key);
        while (slots_[slot] != 0 && key_of(qsizetype(slots_[slot] - 1)) != key)
            slot = next(slot);
        slots_[slot] = quint32(entry + 1);
    }

private:
    size_t first(QStringView key) const { return qHash(key) & (slots_.size() - 1); }
    size_t next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    // Entry + 1; 0: empty.
    std::vector<quint32> slots_;
};

} // namespace quorlin
