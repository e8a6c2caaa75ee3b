#include "ui/main_window/new_name_column.h"

#include <algorithm>
#include <utility>

namespace quorlin {

NewNamePiece::NewNamePiece(qsizetype rows)
    : slots_(rows)
{
}

QStringView NewNamePiece::name(qsizetype at) const
{
    const Slot& slot = slots_.at(at);
    if (!slot.named)
        return {};
    // Not null even when empty: an empty name is a name.
    return QStringView(text_.constData() + slot.start, qsizetype(slot.length));
}

void NewNamePiece::set(qsizetype at, QStringView name, const NewNameLook& look)
{
    Slot& slot = slots_[at];
    slot.look = look;
    slot.named = !name.isNull();
    slot.start = quint32(text_.size());
    slot.length = quint32(name.size());
    text_.append(name);
}

bool NewNamePiece::plain() const
{
    return std::all_of(
        slots_.cbegin(), slots_.cend(), [](const Slot& s) { return !s.named && s.look.plain(); });
}

NewNameColumn::NewNameColumn(QList<Piece> pieces, qsizetype rows)
    : pieces_(std::move(pieces))
    , rows_(rows)
{
}

NewNameCell NewNameColumn::at(qsizetype row) const
{
    NewNameCell cell;
    static_cast<NewNameLook&>(cell) = look(row);
    cell.name = name(row).toString();
    return cell;
}

QStringView NewNameColumn::name(qsizetype row) const
{
    const qsizetype piece = row / PIECE;
    if (piece >= pieces_.size())
        return {};
    const Piece& cells = pieces_.at(piece);
    const qsizetype at = row % PIECE;
    return at < cells.size() ? cells.name(at) : QStringView();
}

const NewNameLook& NewNameColumn::look(qsizetype row) const
{
    static const NewNameLook old_name;
    const qsizetype piece = row / PIECE;
    if (piece >= pieces_.size())
        return old_name;
    const Piece& cells = pieces_.at(piece);
    const qsizetype at = row % PIECE;
    return at < cells.size() ? cells.look(at) : old_name;
}

NewNameColumn::Piece& NewNameColumn::piece_of(qsizetype row)
{
    const qsizetype piece = row / PIECE;
    if (piece >= pieces_.size())
        pieces_.resize(piece + 1);
    Piece& cells = pieces_[piece];
    const qsizetype at = row % PIECE;
    if (at >= cells.size())
        cells.resize(at + 1);
    return cells;
}

void NewNameColumn::set(qsizetype row, const NewNameCell& cell)
{
    piece_of(row).set(row % PIECE, cell.name, cell);
}

} // namespace quorlin
