#include "ui/main_window/table_cell.h"

#include <QBrush>
#include <QFont>

namespace quorlin {

TableCell::TableCell(const QString& text)
    : QTableWidgetItem(UserType)
    , text_(text)
{
}

TableCell::TableCell(const QString& text, const QString& path)
    : QTableWidgetItem(UserType)
    , text_(text)
    , path_(path)
    , has_path_(true)
{
}

QVariant TableCell::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text_;
    case Qt::UserRole: return has_path_ ? QVariant(path_) : QVariant();
    case Qt::BackgroundRole:
        return has_background_ ? QVariant(QBrush(QColor::fromRgb(background_))) : QVariant();
    default: break;
    }
    // A colour or font set from outside (a conflict's red) goes over the marking.
    QVariant stored = QTableWidgetItem::data(role);
    if (stored.isValid() || marking_ == Marking::None)
        return stored;
    if (role == Qt::ForegroundRole)
        return QBrush(marking_ == Marking::Changed ? Qt::blue : Qt::darkBlue);
    if (role == Qt::FontRole && marking_ == Marking::SelectedChanged) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return stored;
}

void TableCell::setData(int role, const QVariant& value)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: text_ = value.toString(); break;
    case Qt::UserRole:
        has_path_ = value.isValid();
        path_ = value.toString();
        break;
    case Qt::BackgroundRole:
        has_background_ = value.isValid();
        background_ = !has_background_            ? 0
            : value.typeId() == QMetaType::QColor ? value.value<QColor>().rgb()
                                                  : value.value<QBrush>().color().rgb();
        break;
    default: QTableWidgetItem::setData(role, value); return;
    }
    // Setting the flags is the public way to tell the model that this cell changed.
    setFlags(flags());
}

bool TableCell::set_background_quietly(QRgb rgb)
{
    if (has_background(rgb))
        return false;
    has_background_ = true;
    background_ = rgb;
    return true;
}

bool TableCell::set_preview_quietly(const QString& text, Marking marking)
{
    // What was set from outside (a conflict's red, a note) belonged to the last pass.
    bool changed = false;
    for (const int role : {int(Qt::ForegroundRole), int(Qt::FontRole), int(Qt::ToolTipRole)}) {
        if (QTableWidgetItem::data(role).isValid()) {
            QTableWidgetItem::setData(role, QVariant());
            changed = true;
        }
    }
    if (!changed && text == text_ && marking == marking_ && !has_background_)
        return false;
    text_ = text;
    marking_ = marking;
    has_background_ = false;
    return true;
}

QTableWidgetItem* TableCell::clone() const
{
    return new TableCell(*this);
}

} // namespace quorlin
