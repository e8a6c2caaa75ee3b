#pragma once

#include "core/batch/rename_executor.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace quorlin {

class BackgroundBatch;
class FileOps;
class InterruptedBatchScan;
class PreviewConflicts;
struct UndoScriptFormat;

// A batch the window can undo: from this run, or read from the journal.
struct UndoableBatch {
    RenameBatch steps;
    QList<FileIdentity> left; // what each step left at its new path
    QString journal_id; // empty when the batch was not recorded
    QDateTime time;
    qsizetype renamed = 0;
    bool earlier_run = false;
};

// What rename execution and undo keep between commands.
struct RenameState {
    // Oldest first; the batches of earlier runs come from the journal on
    // the first undo.
    QList<UndoableBatch> rename_history;
    bool earlier_history_read = false;
    // The file operations of renames and undo; the system's when null.
    FileOps* rename_file_ops = nullptr;
    // The undo script's format; this system's when null.
    const UndoScriptFormat* undo_script_format = nullptr;
    // A batch that follows this many rows or more through its moves (rows
    // below a renamed folder) runs on its own thread however few entries it has.
    qsizetype rows_followed_in_thread_from = 50000;
    // The rename or undo running on its own thread, if one is.
    BackgroundBatch* running_batch = nullptr;
    // The look for batches an earlier run left unfinished, until it ends.
    InterruptedBatchScan* recovery_scan = nullptr;
    // The conflict marks of the preview.
    PreviewConflicts* preview_conflicts = nullptr;
};

} // namespace quorlin
