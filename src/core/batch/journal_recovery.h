#pragma once

#include "core/batch/journal.h"
#include "core/batch/rename_executor.h"

#include <QStringList>

namespace quorlin {

class FileOps;

// The batch with the place of every entry whose records end at its intent
// found on disk; nothing is changed.
JournalBatch with_places_found(JournalBatch batch, FileOps& ops);

enum class RecoveryChoice { Undo, Keep };

struct RecoveryResult {
    qsizetype completed = 0; // entries found under their new name
    UndoResult undo;
    QStringList notes; // entries that need the user's eye
};

// Ends an interrupted batch (found by with_places_found): an entry caught
// between the two steps of a case-only rename gets a name of its records,
// the batch's journal is ended with what is on disk, and with Undo the
// completed entries get their old names back in an undo batch journalled in
// `folder`. Nothing is ever replaced.
RecoveryResult recover_batch(
    const JournalBatch& found, RecoveryChoice choice, FileOps& ops, const QString& folder, const QString& program);

// The steps of a finished batch that left an entry at its new name, for
// undo_batch: (old, new) pairs and what each left there.
struct UndoSteps {
    RenameBatch batch;
    QList<FileIdentity> left;
};
UndoSteps undo_steps_of(const JournalBatch& batch);

// Undoes a batch of the journal, journalled as an undo batch in `folder`.
// Fails with the journal's error when its record cannot be begun.
std::optional<UndoResult> undo_journal_batch(const JournalBatch& batch, FileOps& ops, const QString& folder,
    const QString& program, QString* error);

} // namespace quorlin
