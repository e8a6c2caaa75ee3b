#pragma once

#include <QList>
#include <QString>

namespace quorlin {

// How the new-name cell shows a name the rules changed.
enum class NameMarking : quint8 { None, Changed, SelectedChanged };

// What the new-name cell of one row shows.
struct NewNameCell {
    // Null while the cell shows the row's old name.
    QString name;
    NameMarking marking = NameMarking::None;
    // A folder's row shows the name after the folder sign.
    bool after_folder_sign : 1 = false;
    bool manual : 1 = false;
    bool reading : 1 = false;
    bool taken_missing : 1 = false;

    // Shows the old name without any mark, as a cell never written does.
    bool plain() const
    {
        return name.isNull() && marking == NameMarking::None && !after_folder_sign && !manual && !reading
            && !taken_missing;
    }
};

// The new-name cells of every row, in pieces of PIECE rows that are each
// implicitly shared: a copy costs one reference per piece, a change in place
// copies only a piece that is shared, and a piece never written holds no room.
class NewNameColumn {
public:
    static constexpr qsizetype PIECE = 1024;
    using Piece = QList<NewNameCell>;

    NewNameColumn() = default;
    // Piece i covers rows i * PIECE on; missing and short pieces show old names.
    NewNameColumn(QList<Piece> pieces, qsizetype rows);

    static qsizetype pieces_for(qsizetype rows) { return (rows + PIECE - 1) / PIECE; }

    qsizetype size() const { return rows_; }
    const NewNameCell& at(qsizetype row) const;
    // The cell to change in place.
    NewNameCell& cell(qsizetype row);
    // `count` rows added at the end, showing their old names.
    void append_rows(qsizetype count) { rows_ += count; }

private:
    QList<Piece> pieces_;
    qsizetype rows_ = 0;
};

} // namespace quorlin

Q_DECLARE_TYPEINFO(quorlin::NewNameCell, Q_RELOCATABLE_TYPE);
