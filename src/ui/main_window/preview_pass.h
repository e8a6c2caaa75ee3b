#pragma once

#include "core/engine/rename_engine.h"
#include "core/meta/metadata_reader.h"
#include "ui/main_window/new_name_column.h"
#include "ui/main_window/newest_job.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace quorlin {

// The new-name column a pass made, and the files its names wait for.
struct PreviewColumn {
    NewNameColumn names;
    QList<MetadataRequest> waiting;
};

// What a pass reads: implicitly shared copies, taken at its start in
// constant time and never changed, so that worker threads may read them
// while the window goes on.
struct PreviewSnapshot {
    // One per row, in row order.
    QStringList paths;
    // Ascending; empty: every row is previewed.
    QList<int> selected;
    // Over the previewed rows, by place.
    NumberingIndexes numbering;
    QHash<QString, QString> manual_names;

    // The numbering of the previewed rows as a rename of them numbers them:
    // by their place among the selected rows, and per folder among those.
    NumberingIndexes numbering_by(const RenameEngine& engine) const;

    bool all_rows() const { return selected.isEmpty(); }
    // Whether the pass gives `row` a new name.
    bool previews(int row) const;
    // The place of a previewed row in the batch a rename of the previewed
    // rows makes, which numbers it: its row, or its place in the selection.
    qsizetype place(int row) const;
    // The new-name cell of a previewed row: its manual name, or the name
    // `engine` gives it (reading deferred). A name that waits for metadata
    // adds its file to `waiting`.
    NewNameCell cell(const RenameEngine& engine, int row, QList<MetadataRequest>& waiting) const;
    // The cells of piece `piece` (NewNameColumn's), left empty when it
    // previews none of them.
    NewNameColumn::Piece piece(
        const RenameEngine& engine, qsizetype piece, QList<MetadataRequest>& waiting) const;
    // The whole column on this thread.
    PreviewColumn column(const RenameEngine& engine) const;

private:
    // A cell as found: its name a view of the engine's text, of a manual
    // name or of the reading text, valid until the engine names again.
    struct FoundCell {
        QStringView name;
        NewNameLook look;
    };
    FoundCell cell_at(
        const RenameEngine& engine, int row, qsizetype place, QList<MetadataRequest>& waiting) const;
};

// Computes a pass's column on worker threads, each with its own engine
// that names as the window's: a name depends only on the rules, the path
// and the index. A newer pass cancels an older one, whose results never
// arrive.
class PreviewPass : public QObject {
    Q_OBJECT

public:
    explicit PreviewPass(QObject* parent = nullptr);
    ~PreviewPass() override;

    // Without `numbering_known` the snapshot's numbering is worked out
    // first, on a worker, and announced (numbered) before the names.
    void start(quint64 generation, const RenameEngine& engine, PreviewSnapshot snapshot,
        bool numbering_known = true);
    void cancel();
    bool running() const { return jobs_.running(); }

Q_SIGNALS:
    // The numbering a pass started without has been worked out.
    void numbered(quint64 generation, const quorlin::NumberingIndexes& numbering);
    // The pass has ended with `column`.
    void finished(quint64 generation, const quorlin::PreviewColumn& column);

private:
    struct State;
    void name_pieces(const std::shared_ptr<State>& state);
    void deliver(const std::shared_ptr<State>& state);

    NewestJob<State> jobs_;
};

} // namespace quorlin
