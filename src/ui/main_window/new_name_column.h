#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace quorlin {

// How the new-name cell shows a name the rules changed.
enum class NameMarking : quint8 { None, Changed, SelectedChanged };

// How the new-name cell of one row looks, apart from its text.
struct NewNameLook {
    NameMarking marking = NameMarking::None;
    // A folder's row shows the name after the folder sign.
    bool after_folder_sign : 1 = false;
    bool manual : 1 = false;
    bool reading : 1 = false;
    bool taken_missing : 1 = false;

    bool plain() const
    {
        return marking == NameMarking::None && !after_folder_sign && !manual && !reading && !taken_missing;
    }
};

// What the new-name cell of one row shows.
struct NewNameCell : NewNameLook {
    // Null while the cell shows the row's old name.
    QString name;

    // Shows the old name without any mark, as a cell never written does.
    bool plain() const { return name.isNull() && NewNameLook::plain(); }
};

// The cells of up to NewNameColumn::PIECE rows, their names one after
// another in one text: a piece is two allocations however many names it holds.
class NewNamePiece {
public:
    NewNamePiece() = default;
    // `rows` cells showing their old names.
    explicit NewNamePiece(qsizetype rows);

    qsizetype size() const { return slots_.size(); }
    // Null while the cell shows the old name.
    QStringView name(qsizetype at) const;
    const NewNameLook& look(qsizetype at) const { return slots_.at(at).look; }
    // A null `name`: the old name. A name written again leaves its old text
    // behind until the piece is replaced, as every pass replaces the column.
    void set(qsizetype at, QStringView name, const NewNameLook& look);
    void resize(qsizetype rows) { slots_.resize(rows); }
    // Whether no cell shows more than its old name.
    bool plain() const;
    // Gives back the text's room beyond its names.
    void squeeze() { text_.squeeze(); }

private:
    struct Slot {
        quint32 start = 0;
        quint32 length = 0;
        NewNameLook look;
        bool named = false;
    };
    QList<Slot> slots_;
    QString text_;
};

// The new-name cells of every row, in pieces of PIECE rows that are each
// implicitly shared: a copy costs one reference per piece, a change in place
// copies only a piece that is shared, and a piece never written holds no room.
class NewNameColumn {
public:
    static constexpr qsizetype PIECE = 1024;
    using Piece = NewNamePiece;

    NewNameColumn() = default;
    // Piece i covers rows i * PIECE on; missing and short pieces show old names.
    NewNameColumn(QList<Piece> pieces, qsizetype rows);

    static qsizetype pieces_for(qsizetype rows) { return (rows + PIECE - 1) / PIECE; }

    qsizetype size() const { return rows_; }
    // The cell with a copy of its name.
    NewNameCell at(qsizetype row) const;
    // Null while the cell shows the old name; valid until the column changes.
    QStringView name(qsizetype row) const;
    const NewNameLook& look(qsizetype row) const;
    void set(qsizetype row, const NewNameCell& cell);
    // `count` rows added at the end, showing their old names.
    void append_rows(qsizetype count) { rows_ += count; }

private:
    // The piece of `row`, made long enough to hold it.
    Piece& piece_of(qsizetype row);

    QList<Piece> pieces_;
    qsizetype rows_ = 0;
};

} // namespace quorlin
