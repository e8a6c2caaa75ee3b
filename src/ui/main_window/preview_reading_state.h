#pragma once

#include "core/engine/numbering_indexes.h"

#include <QList>

namespace quorlin {

class MetadataReader;
class PreviewPass;

// The metadata the new-name column waits for. It is read off the GUI
// thread; every preview pass starts a new generation, and answers for an
// older one are dropped, so no cell shows a name from rules since changed.
struct PreviewReadingState {
    MetadataReader* metadata_reader = nullptr; // a child of the window
    quint64 preview_generation = 0;
    // The rows the last pass previewed, ascending; empty: every row.
    QList<int> preview_selected;
    qsizetype rows_waiting = 0;
    // The numbering index of each row in the last pass.
    NumberingIndexes preview_numbering;
    PreviewPass* preview_pass = nullptr; // a child of the window
    // From this many rows a pass runs on worker threads.
    qsizetype preview_threads_from = 5000;
};

} // namespace quorlin
