#include "core/batch/journal_recovery.h"

#include "core/base/core_messages.h"
#include "core/fs/file_ops.h"
#include "core/fs/paths.h"

#include <QSet>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const QString MISSING = core_text(CoreText::NotAtAnyName);
const QString MAYBE_PARTIAL = core_text(CoreText::MaybePartialCopy);
const QString LEFT_AT_TEMP = core_text(CoreText::LeftAtTemporaryName);

bool step_copies(const JournalBatch& batch)
{
    return batch.start.kind == BatchKind::Copy || batch.start.kind == BatchKind::Move;
}

// A step as (old, new) of the batch it belongs to.
using StepKey = std::pair<QString, QString>;

// The steps of its batch that the undo `undo` gave back, by their key.
QSet<StepKey> given_back_by(const JournalBatch& undo)
{
    QSet<StepKey> given;
    for (const JournalEntry& step : undo.entries) {
        // One caught at a temporary name goes on to the old name when kept.
        if (step.place != EntryPlace::Old)
            given.insert({step.new_path, step.old_path});
    }
    return given;
}

bool gave_back(const QSet<StepKey>& given, const JournalEntry& entry)
{
    return entry.has_outcome && entry.place == EntryPlace::New
        && given.contains({entry.old_path, entry.new_path});
}

// The records of further steps of a batch, added to its own journal after
// those it holds and numbered on from them; its start and end are the
// caller's.
class ContinuedJournal : public BatchJournal {
public:
    ContinuedJournal(JournalFile& file, qsizetype first_index)
        : file_(file)
        , first_index_(first_index)
    {
    }
    bool begin(JournalStart&) override { return true; }
    bool intent(const JournalIntent& intent) override
    {
        JournalIntent numbered = intent;
        numbered.index += first_index_;
        return file_.intent(numbered);
    }
    void outcome(const JournalOutcome& outcome) override
    {
        JournalOutcome numbered = outcome;
        numbered.index += first_index_;
        file_.outcome(numbered);
    }
    void end(const JournalEnd&) override { }
    QString error() const override { return file_.error(); }

private:
    JournalFile& file_;
    qsizetype first_index_;
};

qsizetype next_index(const JournalBatch& batch)
{
    qsizetype next = 0;
    for (const JournalEntry& entry : batch.entries)
        next = std::max(next, entry.index + 1);
    return next;
}

// Undoes `steps` of the batch `undoes`, journalled as an undo batch in
// `folder`; nothing when its record cannot be begun.
std::optional<UndoResult> undo_steps(const UndoSteps& steps, FileOps& ops, const QString& folder,
    const QString& program, const QString& undoes, QString* error, const UndoProgress& progress = {})
{
    JournalFile journal(folder);
    JournalStart start = undo_batch_start(program, steps.batch.size(), undoes);
    if (!journal.begin(start)) {
        *error = journal.error();
        return std::nullopt;
    }
    return undo_batch(steps.batch, ops, steps.left, &journal, progress);
}

} // namespace

JournalBatch with_places_found(JournalBatch batch, FileOps& ops)
{
    for (JournalEntry& entry : batch.entries) {
        if (entry.has_outcome)
            continue;
        // A step is one rename: the entry stands at exactly one of the names,
        // unless a copy was cut off, which leaves the source whole.
        // Where the system ignores case both spellings find the entry of a
        // case-only rename; taking it as renamed is right either way, since
        // giving it its old spelling back changes nothing if it has it.
        const bool case_only = !entry.temp.isEmpty();
        if (case_only && ops.exists(entry.temp)) {
            entry.place = EntryPlace::Temp;
        } else if (ops.exists(entry.old_path)
            && !(case_only && ops.same_file(entry.old_path, entry.new_path))) {
            entry.place = EntryPlace::Old;
        } else if (ops.exists(entry.new_path)) {
            entry.place = EntryPlace::New;
            entry.identity = ops.identity(entry.new_path);
        } else {
            entry.place = EntryPlace::Old;
            entry.error = MISSING.arg(entry.old_path);
        }
    }
    return batch;
}

QList<JournalBatch> interrupted_batches_found(const QString& folder, FileOps& ops)
{
    QList<JournalBatch> found;
    for (const JournalBatch& batch : interrupted_batches(folder))
        found.append(with_places_found(batch, ops));
    for (JournalBatch& undo : found) {
        if (undo.start.kind != BatchKind::Undo)
            continue;
        const QSet<StepKey> given = given_back_by(undo);
        const auto undone = std::find_if(found.begin(), found.end(),
            [&undo](const JournalBatch& batch) { return batch.start.id == undo.start.undoes; });
        if (undone != found.end()) {
            // A recovery's undo: its records of each step come before the
            // step, those in its batch's journal after it, maybe too late.
            // Decided again as entries without an outcome, so that the
            // batch's recovery records where they are.
            for (JournalEntry& entry : undone->entries) {
                if (gave_back(given, entry)) {
                    entry.has_outcome = false;
                    entry.place = EntryPlace::Old;
                }
            }
            continue;
        }
        const std::optional<JournalBatch> finished = read_journal(journal_path(folder, undo.start.undoes));
        if (!finished || !finished->ended)
            continue;
        for (const JournalEntry& entry : finished->entries) {
            if (entry.has_outcome && entry.place == EntryPlace::New && !gave_back(given, entry))
                undo.left_to_undo.append(entry);
        }
    }
    return found;
}

RecoveryQuestion question_for(const JournalBatch& batch, const QList<JournalBatch>& found)
{
    if (batch.start.kind != BatchKind::Undo)
        return RecoveryQuestion::Renamed;
    const bool undoes_found = std::any_of(found.cbegin(), found.cend(),
        [&batch](const JournalBatch& other) { return other.start.id == batch.start.undoes; });
    return undoes_found ? RecoveryQuestion::None : RecoveryQuestion::Undone;
}

RecoveryResult recover_batch(const JournalBatch& found, RecoveryChoice choice, FileOps& ops,
    const QString& folder, const QString& program, const UndoProgress& progress)
{
    RecoveryResult result;
    JournalFile record(folder);
    const bool recording = record.reopen(found.path);
    JournalBatch ended = found;
    JournalEnd end;
    end.stopped = true;
    qsizetype looked_at = 0;
    for (JournalEntry& entry : ended.entries) {
        if (entry.has_outcome) {
            ++(entry.place == EntryPlace::New ? end.success : end.failure);
            continue;
        }
        if (progress.stop && progress.stop->load()) {
            result.stopped = true;
            break;
        }
        if (progress.on_entry)
            progress.on_entry(looked_at++, entry.current_path());
        if (entry.place == EntryPlace::Temp) {
            // Out of the temporary name, towards the side that was chosen.
            const bool back = choice == RecoveryChoice::Undo;
            const QString& first = back ? entry.old_path : entry.new_path;
            const QString& second = back ? entry.new_path : entry.old_path;
            if (ops.rename_no_replace(entry.temp, first).ok())
                entry.place = back ? EntryPlace::Old : EntryPlace::New;
            else if (ops.rename_no_replace(entry.temp, second).ok())
                entry.place = back ? EntryPlace::New : EntryPlace::Old;
            else
                result.notes.append(LEFT_AT_TEMP.arg(entry.temp));
            if (entry.place != EntryPlace::Temp)
                result.changed_folders.insert(path_folder(entry.current_path()));
            if (entry.place == EntryPlace::New)
                entry.identity = ops.identity(entry.new_path);
        }
        if (!entry.error.isEmpty())
            result.notes.append(entry.error);
        else if (entry.place == EntryPlace::Old && step_copies(found) && ops.exists(entry.new_path))
            result.notes.append(MAYBE_PARTIAL.arg(entry.new_path));
        entry.has_outcome = true;
        ++(entry.place == EntryPlace::New ? end.success : end.failure);
        if (recording)
            record.outcome({entry.index, entry.place, entry.identity, entry.error});
    }
    result.completed = ended.completed();
    if (result.stopped)
        return result;
    // Kept, an undo of a finished batch goes on with the steps it had not
    // given back, recorded in its own journal.
    const bool finishing = choice == RecoveryChoice::Keep && !found.left_to_undo.isEmpty();
    if (choice == RecoveryChoice::Undo || finishing) {
        // The batch is ended once its undo is: each entry given back is
        // recorded as back, so that a stop leaves a journal of what is left.
        const UndoSteps steps = finishing ? undo_steps_of(found.left_to_undo) : undo_steps_of(ended);
        UndoProgress undoing;
        undoing.stop = progress.stop;
        if (progress.on_entry) {
            undoing.on_entry
                = [&](qsizetype done, const QString& path) { progress.on_entry(looked_at + done, path); };
        }
        undoing.on_restored = [&](qsizetype step) {
            const auto& [old_path, new_path] = steps.batch.at(step);
            result.changed_folders.insert(path_folder(old_path));
            result.changed_folders.insert(path_folder(new_path));
            if (recording && !finishing)
                record.outcome({steps.indices.at(step), EntryPlace::Old, {}, {}});
        };
        QString error;
        std::optional<UndoResult> undone;
        if (finishing && recording) {
            ContinuedJournal continued(record, next_index(found));
            undone = undo_batch(steps.batch, ops, steps.left, &continued, undoing);
            end.success += undone->restored;
            end.failure += int(undone->failures.size());
        } else if (finishing) {
            error = record.error();
        } else {
            undone = undo_steps(steps, ops, folder, program, found.start.id, &error, undoing);
        }
        if (!undone) {
            // Left unended: the next start offers the undo again.
            result.undo.failures.append({folder, error});
            return result;
        }
        result.undo = *undone;
        result.stopped = undone->unreached > 0;
        if (result.stopped)
            return result;
    }
    if (recording)
        record.end_recovered(end, choice == RecoveryChoice::Undo);
    return result;
}

RecoveryChoice choice_for(const JournalBatch& batch, const QList<JournalBatch>& found, RecoveryChoice chosen)
{
    return question_for(batch, found) == RecoveryQuestion::None ? RecoveryChoice::Keep : chosen;
}

qsizetype recovery_entries(const JournalBatch& found, RecoveryChoice choice)
{
    qsizetype entries = 0;
    for (const JournalEntry& entry : found.entries)
        entries += !entry.has_outcome + (choice == RecoveryChoice::Undo && entry.place == EntryPlace::New);
    return entries + (choice == RecoveryChoice::Keep ? found.left_to_undo.size() : 0);
}

UndoSteps undo_steps_of(const JournalBatch& batch)
{
    return undo_steps_of(batch.entries);
}

UndoSteps undo_steps_of(const QList<JournalEntry>& entries)
{
    UndoSteps steps;
    for (const JournalEntry& entry : entries) {
        if (entry.has_outcome && entry.place == EntryPlace::New) {
            steps.batch.append({entry.old_path, entry.new_path});
            steps.left.append(entry.identity);
            steps.indices.append(entry.index);
        }
    }
    return steps;
}

std::optional<UndoResult> undo_journal_batch(
    const JournalBatch& batch, FileOps& ops, const QString& folder, const QString& program, QString* error)
{
    return undo_steps(undo_steps_of(batch), ops, folder, program, batch.start.id, error);
}

} // namespace quorlin
