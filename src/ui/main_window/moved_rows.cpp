#include "ui/main_window/moved_rows.h"

#include <QMultiHash>
#include <QStringView>

#include <algorithm>
#include <limits>

namespace quorlin {

namespace {

// Each move by its old path, so that a path and the folders above it are
// looked up without copying them.
class MoveIndex {
public:
    explicit MoveIndex(const RenameBatch& moves)
        : moves_(moves)
    {
        from_.reserve(moves_.size());
        for (qsizetype i = 0; i < moves_.size(); ++i) {
            from_.insert(QStringView(moves_.at(i).first), i);
            shortest_ = std::min(shortest_, moves_.at(i).first.size());
        }
    }

    // Move after move, in their order: the first one done after the last
    // taken that names the entry or a folder above it. A folder swap
    // through a temporary name so comes out right.
    QString after(const QString& path) const
    {
        QString now = path;
        for (qsizetype since = -1;;) {
            qsizetype next = -1;
            qsizetype matched = 0;
            // Folders shorter than every moved path (those above the loaded
            // one) are not looked up.
            for (qsizetype end = now.size(); end > 0 && end >= shortest_;
                 end = now.lastIndexOf(u'/', end - 1)) {
                const auto [first, last] = from_.equal_range(QStringView(now).first(end));
                for (auto it = first; it != last; ++it) {
                    if (*it > since && (next < 0 || *it < next)) {
                        next = *it;
                        matched = end;
                    }
                }
            }
            if (next < 0)
                return now;
            now = moves_.at(next).second + QStringView(now).sliced(matched);
            since = next;
        }
    }

private:
    const RenameBatch& moves_;
    QMultiHash<QStringView, qsizetype> from_;
    qsizetype shortest_ = std::numeric_limits<qsizetype>::max();
};

} // namespace

QList<std::pair<int, QString>> moved_rows(const QStringList& paths, const RenameBatch& moves)
{
    QList<std::pair<int, QString>> moved;
    if (moves.isEmpty())
        return moved;
    const MoveIndex index(moves);
    for (int row = 0; row < paths.size(); ++row) {
        QString now = index.after(paths.at(row));
        if (now != paths.at(row))
            moved.append({row, std::move(now)});
    }
    return moved;
}

void drop_shown_rows(
    QList<std::pair<int, QString>>& moved, const QList<int>& rows, const QList<RenameOutcome>& outcomes)
{
    moved.removeIf([&](const std::pair<int, QString>& row_moved) {
        const auto at = std::lower_bound(rows.cbegin(), rows.cend(), row_moved.first);
        if (at == rows.cend() || *at != row_moved.first || at - rows.cbegin() >= outcomes.size())
            return false;
        const RenameOutcome& outcome = outcomes.at(at - rows.cbegin());
        return outcome.status == RenameStatus::Success && outcome.new_path == row_moved.second;
    });
}

} // namespace quorlin
