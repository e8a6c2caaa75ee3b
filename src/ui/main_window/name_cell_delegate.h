#pragma once

#include <QStyledItemDelegate>

namespace quorlin {

// Paints a name cell on one line, shortened in the middle, and shows the
// whole name as its tooltip. In the new-name column it marks the part that
// differs from the row's old name, in the cell's own colour.
class NameCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    NameCellDelegate(bool marks_changes, QObject* parent);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    const bool marks_changes_;
};

} // namespace quorlin
