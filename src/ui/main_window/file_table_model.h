#pragma once

#include "core/fs/file_status.h"
#include "ui/main_window/conflict_marks.h"
#include "ui/main_window/new_name_column.h"
#include "ui/main_window/row_bits.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorlin {

// What the size column shows.
enum class SizeShown : quint8 { Blank, Bytes, Pending, Folder };

// The status column's colour: none, a failure's red, a success's green.
enum class StatusTint : quint8 { None, Red, Green };

// One row of the file table but its new-name cell. Texts that follow from
// other members (the shown name, times, sizes, lengths, colours) are made
// when they are read, so a row holds little more than its path.
struct FileRow {
    QString path;
    QString status;
    FileTime created;
    FileTime modified;
    qint64 size = 0;
    // Where the file name lies in `path`.
    int name_start = 0;
    int name_length = 0;
    // The type column's text, by its number in the model's type texts.
    quint32 type = 0;
    SizeShown size_shown = SizeShown::Blank;
    StatusTint status_tint = StatusTint::None;
    bool is_folder : 1 = false;
    bool has_times : 1 = false;
    // A renamed row shows its new name in the name column as the rename gave it, without the folder sign.
    bool bare_name : 1 = false;

    QString name() const { return path.mid(name_start, name_length); }
    QString signed_name() const;
    // `name` is the last part of `path`.
    void set_path(const QString& full_path, const QString& name);
    // The row as its listing made it: what a pass, a rename or the selection
    // showed in it is left behind.
    FileRow listed() const;
};

} // namespace quorlin

Q_DECLARE_TYPEINFO(quorlin::FileRow, Q_RELOCATABLE_TYPE);

namespace quorlin {

// The file table's rows behind its view, the new-name column beside them.
// Bulk changes write the rows directly and announce themselves once
// (rows_changed, column_changed): the view reads only what it shows.
class FileTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FileTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A cell's text as the view shows it.
    QString text(int row, int column) const;
    const QString& path(int row) const { return rows_.at(row).path; }
    const FileRow& at(int row) const { return rows_.at(row); }
    // The row to change in place but its path; whoever does announces it (rows_changed).
    FileRow& row(int row) { return rows_[row]; }
    // A row's new path, `name` its last part; whoever does announces it.
    void set_path(int row, const QString& path, const QString& name);
    qsizetype size() const { return rows_.size(); }
    // Changes whenever a row's path changes or the rows are made anew (not
    // when rows are added at the end): what was worked out from the paths
    // of the rows then is still right while it stays.
    quint64 paths_version() const { return paths_version_; }

    const NewNameColumn& new_names() const { return new_names_; }
    // Whoever changes a new-name cell announces it.
    void set_new_name_cell(int row, const NewNameCell& cell) { new_names_.set(row, cell); }
    // A pass's whole column in one go, announced; the one it replaces is
    // freed on a pool thread.
    void replace_new_names(NewNameColumn names);
    // A pass leaves the new-name cells without a background until the next
    // show_selection.
    void unshade_new_names() { new_names_shaded_ = false; }

    // The number a row holds for the type column's text `text`: each text is
    // kept once, however many rows show it.
    quint32 type_number(const QString& text);

    void append(QList<FileRow> rows);
    // New rows, every new-name cell showing the old name.
    void replace_all(QList<FileRow> rows);
    void clear();
    // The cells of these columns changed in the rows first to last.
    void rows_changed(int first, int last, int first_column = 0, int last_column = -1);
    void column_changed(int column) { rows_changed(0, int(rows_.size()) - 1, column, column); }
    void all_changed() { rows_changed(0, int(rows_.size()) - 1); }

    // The conflict marks over the new-name and status columns: a marked
    // row shows its new name in red and the mark's text in red instead of
    // its own status. Rows made anew take none.
    const ConflictMarks& marks() const { return marks_; }
    // All marks replaced in one go, announced; the old ones are freed on a pool thread.
    void show_marks(ConflictMarks marks);

    // The selection, row by row: whoever changes it redraws it (show_selection).
    RowSelection& selection() { return selection_; }
    const RowSelection& selection() const { return selection_; }
    // Every row's background anew from the selection, with or without the
    // clicked rows; the new-name cells too, which a pass leaves without one.
    void show_selection(bool clicked_shown);

    // The arrow behind the header of the column the rows are sorted by; -1 for none.
    void set_sort_indicator(int column, bool ascending);

private:
    QVariant new_name_data(int row, int role) const;
    QRgb background(int row) const;
    void reset_selection();

    QList<FileRow> rows_;
    // Every type text a row was given, by number; 0: none.
    QStringList type_texts_ {QString()};
    QHash<QString, quint32> type_numbers_;
    NewNameColumn new_names_;
    bool new_names_shaded_ = true;
    ConflictMarks marks_;
    quint64 paths_version_ = 0;
    RowSelection selection_;
    // Whether the clicked rows are drawn (until the next confirm or command).
    bool clicked_shown_ = false;
    int sort_column_ = -1;
    bool sort_ascending_ = true;
    mutable TimeFormatter times_;
};

} // namespace quorlin
