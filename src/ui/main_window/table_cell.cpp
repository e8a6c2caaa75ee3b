#include "ui/main_window/table_cell.h"

#include <QBrush>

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
    default: return QTableWidgetItem::data(role);
    }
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

QTableWidgetItem* TableCell::clone() const
{
    return new TableCell(*this);
}

} // namespace quorlin
