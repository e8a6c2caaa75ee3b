#include "ui/main_window/new_name_column.h"

#include <utility>

namespace quorlin {

NewNameColumn::NewNameColumn(QList<Piece> pieces, qsizetype rows)
    : pieces_(std::move(pieces))
    , rows_(rows)
{
}

const NewNameCell& NewNameColumn::at(qsizetype row) const
{
    static const NewNameCell old_name;
    const qsizetype piece = row / PIECE;
    if (piece >= pieces_.size())
        return old_name;
    const Piece& cells = pieces_.at(piece);
    const qsizetype at = row % PIECE;
    return at < cells.size() ? cells.at(at) : old_name;
}

NewNameCell& NewNameColumn::cell(qsizetype row)
{
    const qsizetype piece = row / PIECE;
    if (piece >= pieces_.size())
        pieces_.resize(piece + 1);
    Piece& cells = pieces_[piece];
    const qsizetype at = row % PIECE;
    if (at >= cells.size())
        cells.resize(at + 1);
    return cells[at];
}

} // namespace quorlin
