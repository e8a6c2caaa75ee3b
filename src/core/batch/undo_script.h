#pragma once

#include "core/batch/rename_executor.h"

#include <QByteArray>
#include <QList>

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

// The undo script this system runs: its proposed file name, the save
// dialog's filter (in the interface language) and its writer.
struct UndoScriptFormat {
    QString file_name;
    QString filter;
    QByteArray (*write)(const QList<RenameBatch>& history);
};
const UndoScriptFormat& native_undo_script();

} // namespace quorlin
