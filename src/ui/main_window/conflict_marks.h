#pragma once

#include "core/batch/rename_conflicts.h"

#include <QList>
#include <QString>

#include <utility>

namespace quorlin {

// A row whose new name cannot come true, and why.
struct ConflictMark {
    int row = 0;
    ConflictKind kind = ConflictKind::None;
    // A duplicate's: the row that keeps the name.
    int with_row = -1;
};

// The marks of one conflict check, ascending by row, kept beside the rows
// so that a check's marks are shown or cleared in one step however many
// there are; a copy is one reference.
class ConflictMarks {
public:
    ConflictMarks() = default;
    explicit ConflictMarks(QList<ConflictMark> marks)
        : marks_(std::move(marks))
    {
    }

    qsizetype size() const { return marks_.size(); }
    bool isEmpty() const { return marks_.isEmpty(); }
    // The mark of `row`; null when it has none.
    const ConflictMark* of(int row) const;

    // What the status column shows for a mark.
    static QString text(const ConflictMark& mark);

private:
    QList<ConflictMark> marks_;
};

} // namespace quorlin

Q_DECLARE_TYPEINFO(quorlin::ConflictMark, Q_PRIMITIVE_TYPE);
