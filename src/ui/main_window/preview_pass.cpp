#include "ui/main_window/preview_pass.h"

#include "ui/main_window/release_in_background.h"

#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

namespace quorlin {

bool PreviewSnapshot::previews(int row) const
{
    if (row < 0 || row >= paths.size() || paths.at(row).isEmpty())
        return false;
    return all_rows() || std::binary_search(selected.cbegin(), selected.cend(), row);
}

qsizetype PreviewSnapshot::place(int row) const
{
    return all_rows() ? row : std::lower_bound(selected.cbegin(), selected.cend(), row) - selected.cbegin();
}

NumberingIndexes PreviewSnapshot::numbering_by(const RenameEngine& engine) const
{
    if (all_rows() || !engine.rules.numbering_folder)
        return engine.numbering_indexes(paths);
    QStringList batch;
    batch.reserve(selected.size());
    for (const int row : selected)
        batch.append(paths.value(row));
    return engine.numbering_indexes(batch);
}

NewNameCell PreviewSnapshot::cell(const RenameEngine& engine, int row, QList<MetadataRequest>& waiting) const
{
    const FoundCell found = cell_at(engine, row, place(row), waiting);
    NewNameCell cell;
    static_cast<NewNameLook&>(cell) = found.look;
    cell.name = found.name.toString();
    return cell;
}

PreviewSnapshot::FoundCell PreviewSnapshot::cell_at(
    const RenameEngine& engine, int row, qsizetype place, QList<MetadataRequest>& waiting) const
{
    const QString& path = paths.at(row);
    FoundCell cell;
    if (!manual_names.isEmpty()) {
        if (const auto manual = manual_names.constFind(path); manual != manual_names.cend()) {
            cell.name = *manual;
            cell.look.after_folder_sign = true;
            cell.look.manual = true;
            return cell;
        }
    }
    const QStringView name = engine.new_name(path, numbering.of(place));
    const PreviewNotes& notes = engine.preview_notes();
    if (notes.metadata_pending) {
        // The name without the metadata is not the one the rename would give.
        static const QString reading_text = PreviewPass::tr("读取中…");
        cell.name = reading_text;
        cell.look.reading = true;
        waiting.append({path, notes.identity, notes.wanted, row});
        return cell;
    }
    cell.look.taken_missing = notes.taken_missing;
    // An unchanged name is the old name's text; the cell keeps no copy of it.
    if (name != engine.path_syntax.file_name(path)) {
        cell.name = name;
        cell.look.after_folder_sign = true;
        cell.look.marking = all_rows() ? NameMarking::Changed : NameMarking::SelectedChanged;
    }
    return cell;
}

NewNameColumn::Piece PreviewSnapshot::piece(
    const RenameEngine& engine, qsizetype piece, QList<MetadataRequest>& waiting) const
{
    const int first = int(piece * NewNameColumn::PIECE);
    const int end = int(std::min<qsizetype>(first + NewNameColumn::PIECE, paths.size()));
    // The previewed rows of the piece, ascending.
    auto selected_from = std::lower_bound(selected.cbegin(), selected.cend(), first);
    if (!all_rows() && (selected_from == selected.cend() || *selected_from >= end))
        return {};
    NewNameColumn::Piece cells(end - first);
    const auto fill = [&](int row, qsizetype place) {
        if (!paths.at(row).isEmpty()) {
            const FoundCell found = cell_at(engine, row, place, waiting);
            cells.set(row - first, found.name, found.look);
        }
    };
    if (all_rows()) {
        for (int row = first; row < end; ++row)
            fill(row, row);
    } else {
        // The place in the selection is known here: no search per row.
        for (; selected_from != selected.cend() && *selected_from < end; ++selected_from)
            fill(*selected_from, selected_from - selected.cbegin());
    }
    // A piece whose rows all show their old names plainly (no rule changes
    // them: every pass at the end of a load) takes no room.
    if (cells.plain())
        return {};
    cells.squeeze();
    return cells;
}

PreviewColumn PreviewSnapshot::column(const RenameEngine& engine) const
{
    PreviewColumn out;
    const qsizetype pieces = NewNameColumn::pieces_for(paths.size());
    QList<NewNameColumn::Piece> cells;
    cells.reserve(pieces);
    for (qsizetype p = 0; p < pieces; ++p)
        cells.append(piece(engine, p, out.waiting));
    out.names = NewNameColumn(std::move(cells), paths.size());
    return out;
}

struct PreviewPass::State : StoppableJob {
    quint64 generation = 0;
    // Names as the window's engine did when the pass began.
    RenameEngine settings;
    PreviewSnapshot snapshot;
    // Each piece written by the thread that took it.
    std::vector<NewNameColumn::Piece> pieces;
    std::vector<QList<MetadataRequest>> waiting;
    std::atomic<qsizetype> next_piece {0};
};

PreviewPass::PreviewPass(QObject* parent)
    : QObject(parent)
    , jobs_(QThread::idealThreadCount())
{
}

PreviewPass::~PreviewPass() = default;

void PreviewPass::cancel()
{
    jobs_.cancel();
}

void PreviewPass::start(
    quint64 generation, const RenameEngine& engine, PreviewSnapshot snapshot, bool numbering_known)
{
    auto state = jobs_.start();
    state->generation = generation;
    state->settings.take_settings(engine);
    state->snapshot = std::move(snapshot);
    const qsizetype pieces = NewNameColumn::pieces_for(state->snapshot.paths.size());
    state->pieces.resize(std::size_t(pieces));
    state->waiting.resize(std::size_t(pieces));
    if (numbering_known) {
        name_pieces(state);
        return;
    }
    // Every piece needs the numbering: it comes first, on one thread.
    const auto number
        = [](State& state) { state.snapshot.numbering = state.snapshot.numbering_by(state.settings); };
    jobs_.run(state, 1, number, [this](const std::shared_ptr<State>& state) {
        Q_EMIT numbered(state->generation, state->snapshot.numbering);
        name_pieces(state);
    });
}

void PreviewPass::name_pieces(const std::shared_ptr<State>& state)
{
    // Each thread takes the next piece not yet taken until none is left.
    const auto pieces = qsizetype(state->pieces.size());
    const int threads = int(std::clamp<qsizetype>(jobs_.threads(), 1, std::max<qsizetype>(pieces, 1)));
    const auto work = [pieces](State& state) {
        RenameEngine piece_engine;
        piece_engine.take_settings(state.settings);
        piece_engine.metadata_reading = MetadataReading::Deferred;
        for (qsizetype p = state.next_piece++; p < pieces && !state.stopped(); p = state.next_piece++)
            state.pieces[std::size_t(p)]
                = state.snapshot.piece(piece_engine, p, state.waiting[std::size_t(p)]);
    };
    jobs_.run(state, threads, work, [this](const std::shared_ptr<State>& state) { deliver(state); });
}

void PreviewPass::deliver(const std::shared_ptr<State>& state)
{
    jobs_.end(state);
    PreviewColumn column;
    column.names = NewNameColumn(QList<NewNameColumn::Piece>(std::make_move_iterator(state->pieces.begin()),
                                     std::make_move_iterator(state->pieces.end())),
        state->snapshot.paths.size());
    for (QList<MetadataRequest>& waiting : state->waiting)
        column.waiting.append(std::move(waiting));
    Q_EMIT finished(state->generation, column);
    // Whoever took the column shares it; if no one did, it is freed off the GUI thread.
    release_in_background(std::move(column));
}

} // namespace quorlin
