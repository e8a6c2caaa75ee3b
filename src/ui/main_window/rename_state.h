#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace quorlin {

class BackgroundBatch;
class FileOps;
class PreviewConflicts;

// What rename execution and undo keep between commands.
struct RenameState {
    // Batches of (old full path, new full path), oldest first; in memory only.
    QList<QList<QPair<QString, QString>>> rename_history;
    // The file operations of renames and undo; the system's when null.
    FileOps* rename_file_ops = nullptr;
    // The rename or undo running on its own thread, if one is.
    BackgroundBatch* running_batch = nullptr;
    // The conflict marks of the preview.
    PreviewConflicts* preview_conflicts = nullptr;
};

} // namespace quorlin
