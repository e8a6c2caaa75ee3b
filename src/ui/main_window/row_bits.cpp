#include "ui/main_window/row_bits.h"

#include <algorithm>
#include <bit>

namespace quorlin {

void RowBits::set(int row, bool on)
{
    if (test(row) != on)
        flip(row);
}

void RowBits::flip(int row)
{
    if (row < 0 || row >= size_)
        return;
    quint64& word = words_[std::size_t(row) / 64];
    const quint64 bit = quint64(1) << (row % 64);
    word ^= bit;
    count_ += (word & bit) != 0 ? 1 : -1;
}

void RowBits::fill(bool on)
{
    std::fill(words_.begin(), words_.end(), on ? ~quint64(0) : 0);
    if (on && !words_.empty())
        words_.back() &= tail_mask();
    count_ = on ? size_ : 0;
}

void RowBits::invert()
{
    for (quint64& word : words_)
        word = ~word;
    if (!words_.empty())
        words_.back() &= tail_mask();
    count_ = size_ - count_;
}

void RowBits::unite(const RowBits& other)
{
    Q_ASSERT(other.size_ == size_);
    count_ = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        words_[i] |= other.words_[i];
        count_ += std::popcount(words_[i]);
    }
}

void RowBits::resize(int rows)
{
    Q_ASSERT(rows >= size_);
    size_ = rows;
    words_.resize((std::size_t(rows) + 63) / 64, 0);
}

QList<int> RowBits::rows() const
{
    QList<int> rows;
    rows.reserve(count_);
    for (std::size_t i = 0; i < words_.size(); ++i) {
        for (quint64 word = words_[i]; word != 0; word &= word - 1)
            rows.append(int(i * 64) + std::countr_zero(word));
    }
    return rows;
}

quint64 RowBits::tail_mask() const
{
    const int used = size_ % 64;
    return used == 0 ? ~quint64(0) : (quint64(1) << used) - 1;
}

} // namespace quorlin
