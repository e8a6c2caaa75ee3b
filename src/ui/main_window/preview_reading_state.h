#pragma once

#include "core/batch/rename_conflicts.h"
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
    // The last pass previewed every row (no selection), which colours its names.
    bool preview_all_rows = true;
    // The last pass's previewed rows and their new names, for the conflict
    // check once no row waits any more.
    QList<int> previewed_rows;
    QList<RenameRequest> previewed_names;
    qsizetype rows_waiting = 0;
    // The numbering index of each row in the last pass.
    NumberingIndexes preview_numbering;
    PreviewPass* preview_pass = nullptr; // a child of the window
};

} // namespace quorlin
