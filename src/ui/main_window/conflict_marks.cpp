#include "ui/main_window/conflict_marks.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorlin {

const ConflictMark* ConflictMarks::of(int row) const
{
    const auto at = std::lower_bound(
        marks_.cbegin(), marks_.cend(), row, [](const ConflictMark& mark, int r) { return mark.row < r; });
    return at != marks_.cend() && at->row == row ? &*at : nullptr;
}

QString ConflictMarks::text(const ConflictMark& mark)
{
    switch (mark.kind) {
    case ConflictKind::Duplicate:
        return QCoreApplication::translate("ConflictMarks", "重名: 第 %1 行").arg(mark.with_row + 1);
    case ConflictKind::Exists: return QCoreApplication::translate("ConflictMarks", "目标已存在");
    case ConflictKind::Invalid: return QCoreApplication::translate("ConflictMarks", "名称无效");
    case ConflictKind::TooLong: return QCoreApplication::translate("ConflictMarks", "名称过长");
    case ConflictKind::None: break;
    }
    return {};
}

} // namespace quorlin
