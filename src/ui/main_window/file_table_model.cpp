#include "ui/main_window/file_table_model.h"

#include "core/fs/file_types.h"
#include "core/text/text.h"
#include "ui/main_window/release_in_background.h"
#include "ui/main_window/table_columns.h"

#include <QBrush>
#include <QFont>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const QString SIZE_FOLDER = u"<DIR>"_s;

QString size_text(const FileRow& row)
{
    switch (row.size_shown) {
    case SizeShown::Bytes: return format_size(row.size);
    case SizeShown::Pending: {
        static const QString text = FileTableModel::tr("计算中...");
        return text;
    }
    case SizeShown::Folder: return SIZE_FOLDER;
    case SizeShown::Blank: break;
    }
    return {};
}

} // namespace

void FileRow::set_path(const QString& full_path, const QString& name)
{
    path = full_path;
    const qsizetype at = path.lastIndexOf(name);
    name_start = int(std::max<qsizetype>(at, 0));
    name_length = int(at < 0 ? path.size() : name.size());
}

QString FileRow::signed_name() const
{
    return is_folder ? folder_sign() + name() : name();
}

FileRow FileRow::listed() const
{
    FileRow row;
    row.path = path;
    row.type = type;
    row.created = created;
    row.modified = modified;
    row.size = size;
    row.name_start = name_start;
    row.name_length = name_length;
    row.size_shown = size_shown;
    row.is_folder = is_folder;
    row.has_times = has_times;
    return row;
}

FileTableModel::FileTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int FileTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int FileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QString FileTableModel::text(int row, int column) const
{
    const FileRow& r = rows_.at(row);
    switch (column) {
    case COLUMN_NAME: return r.bare_name ? r.name() : r.signed_name();
    case COLUMN_NEW_NAME: {
        const QStringView name = new_names_.name(row);
        if (name.isNull())
            return r.signed_name();
        return new_names_.look(row).after_folder_sign && r.is_folder ? folder_sign() + name : name.toString();
    }
    case COLUMN_SIZE: return size_text(r);
    case COLUMN_TYPE: return type_texts_.at(r.type);
    case COLUMN_CREATED: return r.has_times ? times_.format(r.created) : QString();
    case COLUMN_MODIFIED: return r.has_times ? times_.format(r.modified) : QString();
    case COLUMN_LENGTH: return QString::number(code_point_length(r.name()));
    case COLUMN_STATUS:
        if (const ConflictMark* mark = marks_.of(row))
            return ConflictMarks::text(*mark);
        return r.status;
    default: break;
    }
    return {};
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const FileRow& row = rows_.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(index.row(), column);
    case Qt::UserRole: return column == COLUMN_NAME ? QVariant(row.path) : QVariant();
    case UNCHANGED_NAME_ROLE: return column == COLUMN_NEW_NAME ? QVariant(row.signed_name()) : QVariant();
    case Qt::BackgroundRole:
        if (column == COLUMN_NEW_NAME && !new_names_shaded_)
            return {};
        return QBrush(QColor::fromRgb(background(index.row())));
    case Qt::ForegroundRole:
        if (column != COLUMN_STATUS)
            break;
        if (marks_.of(index.row()))
            return QBrush(Qt::red);
        if (row.status_tint != StatusTint::None)
            return QBrush(row.status_tint == StatusTint::Red ? Qt::red : Qt::darkGreen);
        break;
    default: break;
    }
    return column == COLUMN_NEW_NAME ? new_name_data(index.row(), role) : QVariant();
}

QVariant FileTableModel::new_name_data(int row, int role) const
{
    const NewNameLook& cell = new_names_.look(row);
    switch (role) {
    case Qt::ForegroundRole:
        // A conflict's red goes over every other colour.
        if (marks_.of(row))
            return QBrush(Qt::red);
        if (cell.manual)
            return QBrush(Qt::darkMagenta);
        if (cell.reading)
            return QBrush(Qt::gray);
        if (cell.marking != NameMarking::None)
            return QBrush(cell.marking == NameMarking::Changed ? Qt::blue : Qt::darkBlue);
        return {};
    case Qt::FontRole: {
        const bool bold = cell.marking == NameMarking::SelectedChanged;
        if (!bold && !cell.taken_missing)
            return {};
        QFont font;
        font.setBold(bold);
        font.setItalic(cell.taken_missing);
        return font;
    }
    case Qt::ToolTipRole:
        if (cell.manual) {
            static const QString text = tr("手动名称");
            return text;
        }
        if (cell.taken_missing) {
            static const QString text = tr("无拍摄时间，使用修改时间");
            return text;
        }
        return {};
    default: break;
    }
    return {};
}

QRgb FileTableModel::background(int row) const
{
    if (selection_.confirmed.test(row))
        return clicked_shown_ ? qRgb(200, 230, 200) : qRgb(180, 220, 180);
    return clicked_shown_ && selection_.clicked.test(row) ? qRgb(200, 220, 255) : qRgb(255, 255, 255);
}

bool FileTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the new-name cell takes a text from outside: a name tool's name.
    if (!index.isValid() || index.column() != COLUMN_NEW_NAME
        || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    // Shown as given, in the look the cell had.
    NewNameCell cell = new_names_.at(index.row());
    cell.name = value.toString();
    cell.after_folder_sign = false;
    new_names_.set(index.row(), cell);
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= COLUMN_COUNT)
        return QAbstractTableModel::headerData(section, orientation, role);
    QString text = column_headers()[section];
    if (section == sort_column_)
        text += sort_ascending_ ? u" ↑"_s : u" ↓"_s;
    return text;
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Editable only when asked for (F2, a second click): the view starts no editor by itself.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled
        | (index.column() == COLUMN_NEW_NAME ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

quint32 FileTableModel::type_number(const QString& text)
{
    if (const auto found = type_numbers_.constFind(text); found != type_numbers_.cend())
        return *found;
    const auto number = quint32(type_texts_.size());
    type_numbers_.insert(text, number);
    type_texts_.append(text);
    return number;
}

void FileTableModel::append(QList<FileRow> rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
    new_names_.append_rows(rows.size());
    if (rows_.isEmpty())
        rows_ = std::move(rows);
    else
        rows_.append(std::move(rows));
    selection_.clicked.resize(int(rows_.size()));
    selection_.confirmed.resize(int(rows_.size()));
    endInsertRows();
}

void FileTableModel::replace_all(QList<FileRow> rows)
{
    beginResetModel();
    release_in_background(std::exchange(rows_, std::move(rows)), GiveBack::Yes);
    release_in_background(std::exchange(new_names_, {}), GiveBack::Yes);
    new_names_.append_rows(rows_.size());
    new_names_shaded_ = true;
    release_in_background(std::exchange(marks_, {}), GiveBack::Yes);
    ++paths_version_;
    reset_selection();
    endResetModel();
}

void FileTableModel::replace_new_names(NewNameColumn names)
{
    names.append_rows(rows_.size() - names.size());
    release_in_background(std::exchange(new_names_, std::move(names)));
    column_changed(COLUMN_NEW_NAME);
}

void FileTableModel::set_path(int row, const QString& path, const QString& name)
{
    rows_[row].set_path(path, name);
    ++paths_version_;
}

void FileTableModel::show_marks(ConflictMarks marks)
{
    if (marks_.isEmpty() && marks.isEmpty())
        return;
    release_in_background(std::exchange(marks_, std::move(marks)));
    rows_changed(0, int(rows_.size()) - 1, COLUMN_NEW_NAME, COLUMN_STATUS);
}

void FileTableModel::reset_selection()
{
    selection_ = {};
    selection_.clicked.resize(int(rows_.size()));
    selection_.confirmed.resize(int(rows_.size()));
}

void FileTableModel::show_selection(bool clicked_shown)
{
    clicked_shown_ = clicked_shown;
    new_names_shaded_ = true;
    all_changed();
}

void FileTableModel::clear()
{
    replace_all({});
    type_texts_ = {QString()};
    type_numbers_.clear();
}

void FileTableModel::rows_changed(int first, int last, int first_column, int last_column)
{
    if (first > last || rows_.isEmpty())
        return;
    Q_EMIT dataChanged(
        index(first, first_column), index(last, last_column < 0 ? COLUMN_COUNT - 1 : last_column));
}

void FileTableModel::set_sort_indicator(int column, bool ascending)
{
    sort_column_ = column;
    sort_ascending_ = ascending;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, COLUMN_COUNT - 1);
}

} // namespace quorlin
