#pragma once

#include <QList>
#include <QtGlobal>

#include <vector>

namespace quorlin {

// One bit per table row and the number of rows set: a million rows are
// 15,625 words, so setting, inverting or listing all of them is cheap.
class RowBits {
public:
    int size() const { return size_; }
    int count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    bool test(int row) const
    {
        return row >= 0 && row < size_ && (words_[std::size_t(row) / 64] >> (row % 64) & 1) != 0;
    }
    // Rows outside the table are ignored.
    void set(int row, bool on);
    void flip(int row);
    void fill(bool on);
    void invert();
    // Sets every row set in `other`, a set of the same rows.
    void unite(const RowBits& other);
    // Rows added at the end, not set.
    void resize(int rows);
    // The rows set, ascending.
    QList<int> rows() const;

private:
    // The bits of the last word beyond the rows.
    quint64 tail_mask() const;

    std::vector<quint64> words_;
    int size_ = 0;
    int count_ = 0;
};

// The two stages of the selection: rows clicked and waiting for a confirm,
// and the confirmed rows that previews, renames and the tools use.
struct RowSelection {
    RowBits clicked;
    RowBits confirmed;
};

} // namespace quorlin
