#pragma once

#include "core/batch/journal.h"
#include "core/batch/rename_executor.h"

#include <QSet>
#include <QStringList>

namespace quorlin {

class FileOps;

// The batch with the place of every entry whose records end at its intent
// found on disk; nothing is changed.
JournalBatch with_places_found(JournalBatch batch, FileOps& ops);

// The interrupted batches of `folder`, newest first, each with its places
// found. An entry that an interrupted undo among them gave back is at its
// old name whatever its batch's records (an outcome given in the last
// second before a kill may not be on record), and an interrupted undo of a
// finished batch gets that batch's steps it has not given back.
QList<JournalBatch> interrupted_batches_found(const QString& folder, FileOps& ops);

// Back towards the old names, or on towards the new ones: for an undo of a
// finished batch, Keep finishes the undo and Undo puts back what it gave
// back.
enum class RecoveryChoice { Undo, Keep };

// What the user decides for an interrupted batch.
enum class RecoveryQuestion {
    Renamed, // whether to undo what the batch did
    Undone, // an undo of a finished batch: whether to finish it
    None, // a recovery's undo, cut off: its batch's recovery goes on with it
};
RecoveryQuestion question_for(const JournalBatch& batch, const QList<JournalBatch>& found);

struct RecoveryResult {
    qsizetype completed = 0; // entries found under their new name
    UndoResult undo;
    QStringList notes; // entries that need the user's eye
    QSet<QString> changed_folders; // where an entry was renamed
    // Stopped before its end: the batch's journal records what was done and
    // stays unended, so that the next recovery finds what is left.
    bool stopped = false;
};

// Ends an interrupted batch (found by with_places_found): an entry caught
// between the two steps of a case-only rename gets a name of its records,
// with Undo the completed entries get their old names back in an undo batch
// journalled in `folder`, and the batch's journal is ended with what is on
// disk. Nothing is ever replaced. `progress` is told of every entry looked
// at, first those without an outcome, then those of the undo, and can stop
// the recovery before the next one.
RecoveryResult recover_batch(const JournalBatch& found, RecoveryChoice choice, FileOps& ops,
    const QString& folder, const QString& program, const UndoProgress& progress = {});

// The choice for `batch`, one of the interrupted batches `found` ended
// together: an undo of a batch that is among them too was that batch's
// recovery, cut off; it is kept whatever was chosen, for the batch's own
// recovery to undo the rest (undoing it would give the entries it brought
// back their new names again).
RecoveryChoice choice_for(const JournalBatch& batch, const QList<JournalBatch>& found, RecoveryChoice chosen);

// How many entries recover_batch looks at.
qsizetype recovery_entries(const JournalBatch& found, RecoveryChoice choice);

// The steps of a finished batch that left an entry at its new name, for
// undo_batch: (old, new) pairs, what each left there and its entry's index.
struct UndoSteps {
    RenameBatch batch;
    QList<FileIdentity> left;
    QList<qsizetype> indices;
};
UndoSteps undo_steps_of(const JournalBatch& batch);
UndoSteps undo_steps_of(const QList<JournalEntry>& entries);

// Undoes a batch of the journal, journalled as an undo batch in `folder`.
// Fails with the journal's error when its record cannot be begun.
std::optional<UndoResult> undo_journal_batch(
    const JournalBatch& batch, FileOps& ops, const QString& folder, const QString& program, QString* error);

} // namespace quorlin
