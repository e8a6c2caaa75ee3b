#pragma once

#include "core/engine/numbering_indexes.h"

#include <QList>

#include <optional>

namespace quorlin {

class MetadataReader;
class PreviewPass;

// The metadata the new-name column waits for. It is read off the GUI
// thread; every preview pass starts a new generation, and answers for an
// older one are dropped, so no cell shows a name from rules since changed.
struct PreviewReadingState {
    MetadataReader* metadata_reader = nullptr; // a child of the window
    quint64 preview_generation = 0;
    // The rows' paths_version when the last pass began: rows added at the
    // end since keep their old names until the next pass.
    quint64 preview_paths_version = 0;
    // The rows the last pass previewed, ascending; empty: every row.
    QList<int> preview_selected;
    qsizetype rows_waiting = 0;
    // The numbering index of each row in the last pass, kept while the rows,
    // the previewed rows and the per-folder choice stay as they were then.
    NumberingIndexes preview_numbering;
    struct NumberingFor {
        quint64 paths_version = 0;
        qsizetype rows = 0;
        QList<int> selected;
        bool per_folder = false;
        bool operator==(const NumberingFor&) const = default;
    };
    std::optional<NumberingFor> preview_numbering_for;
    // What a pass works out on a worker before the rows in view get their names.
    std::optional<NumberingFor> preview_numbering_due;
    PreviewPass* preview_pass = nullptr; // a child of the window
    // From this many rows a pass runs on worker threads.
    qsizetype preview_threads_from = 5000;
};

} // namespace quorlin
