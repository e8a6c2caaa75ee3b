#include "ui/main_window/name_cell_delegate.h"

#include "core/text/changed_span.h"
#include "ui/main_window/table_columns.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace quorlin {

namespace {

// One piece of the shown name and the font it is drawn in.
struct Piece {
    QString text;
    QFont font;
    int width = 0;
};

} // namespace

NameCellDelegate::NameCellDelegate(bool marks_changes, QObject* parent)
    : QStyledItemDelegate(parent)
    , marks_changes_(marks_changes)
{
}

void NameCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The old-name column compares nothing: no extra reads on each paint.
    if (!marks_changes_) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    const QString old_name = index.data(UNCHANGED_NAME_ROLE).toString();
    if (text == old_name) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area
        = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(margin, 0, -margin, 0);

    const TextSpan span = changed_span(old_name, text);
    QFont marked = opt.font;
    marked.setBold(true);
    marked.setUnderline(true);
    Piece pieces[3] = {{text.left(span.start), opt.font}, {text.mid(span.start, span.length), marked},
        {text.mid(span.start + span.length), opt.font}};
    for (Piece& p : pieces)
        p.width = QFontMetrics(p.font).horizontalAdvance(p.text);
    // Too long: the changed part keeps what room it needs, the unchanged
    // parts on either side are shortened in their middles.
    if (pieces[0].width + pieces[1].width + pieces[2].width > area.width()) {
        Piece& head = pieces[0];
        Piece& middle = pieces[1];
        Piece& tail = pieces[2];
        middle.text = QFontMetrics(middle.font).elidedText(middle.text, Qt::ElideMiddle, area.width());
        middle.width = QFontMetrics(middle.font).horizontalAdvance(middle.text);
        const int rest = area.width() - middle.width;
        const int head_room = std::min(head.width, std::max(rest / 2, rest - tail.width));
        head.text = QFontMetrics(head.font).elidedText(head.text, Qt::ElideMiddle, head_room);
        tail.text = QFontMetrics(tail.font).elidedText(tail.text, Qt::ElideMiddle, rest - head_room);
        head.width = QFontMetrics(head.font).horizontalAdvance(head.text);
        tail.width = QFontMetrics(tail.font).horizontalAdvance(tail.text);
    }

    painter->save();
    const QPalette::ColorGroup group
        = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(opt.palette.color(group, QPalette::Text));
    painter->setClipRect(area);
    int x = area.left();
    for (const Piece& p : pieces) {
        painter->setFont(p.font);
        painter->drawText(
            QRect(x, area.top(), p.width, area.height()), Qt::AlignLeft | Qt::AlignVCenter, p.text);
        x += p.width;
    }
    // Characters that were only taken out: a thin mark where they were.
    if (span.length == 0) {
        const int mark_x = area.left() + pieces[0].width;
        painter->drawLine(mark_x, area.top() + 3, mark_x, area.bottom() - 3);
    }
    painter->restore();
}

bool NameCellDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The whole name, unless the cell has a tooltip of its own.
    if (event->type() == QEvent::ToolTip && index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace quorlin
