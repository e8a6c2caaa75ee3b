#pragma once

#include "core/batch/rename_executor.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <functional>

namespace quorlin {

// The undo scripts of a rename history (oldest batch first). Both undo the
// newest batch first and, within a batch, the last renamed entry first, so
// that chains come back whole; neither ever replaces an existing name.

// A POSIX sh script that moves each entry back to its old full path. Every
// path is single-quoted, so no character of a name changes what it runs.
QByteArray undo_shell_script(const QList<RenameBatch>& history);

// A Windows batch file (CR LF) that renames each entry back to its old name
// within the folder it is in now.
QByteArray undo_batch_file(const QList<RenameBatch>& history);

// One kind of undo script: its proposed file name, the save dialog's filter
// (in the interface language) and its text, which is a head, one line per
// entry in undo order and a tail.
struct UndoScriptFormat {
    QString file_name;
    QString filter;
    QString head;
    QString (*line)(const HistoryPair& pair);
    QString tail;

    QByteArray write(const QList<RenameBatch>& history) const;
};
// The undo script this system runs.
const UndoScriptFormat& native_undo_script();

// How many entries of a history its undo script holds.
qsizetype undo_script_entries(const QList<RenameBatch>& history);

// What saving an undo script came to.
struct UndoScriptSave {
    bool saved = false;
    // Stopped on request: whatever `path` held is as it was.
    bool stopped = false;
    QString error;
};

// Called after each entry written with the number written so far.
using UndoScriptProgress = std::function<void(qsizetype done, const HistoryPair& pair)>;

// Writes the script of `history` in `format` to `path` entry by entry; what
// `path` held is replaced only once the whole script is written, and the
// script is made executable. Once `stop` is set nothing more is written.
UndoScriptSave save_undo_script(const UndoScriptFormat& format, const QList<RenameBatch>& history,
    const QString& path, const UndoScriptProgress& progress = {}, const std::atomic<bool>* stop = nullptr);

} // namespace quorlin
