#pragma once

#include "core/batch/rename_conflicts.h"
#include "core/fs/deferred_sync.h"
#include "core/fs/file_ops.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace quorlin {

struct RenameRules;

enum class BatchKind { Rename, Move, Copy, Undo };

// The first record of a batch.
struct JournalStart {
    QString id; // given by the journal: sorts by time
    QDateTime time;
    QString program;
    BatchKind kind = BatchKind::Rename;
    QByteArray rules; // the rule-file text; empty for an undo
    qsizetype count = 0;
    QString undoes; // the batch an undo gives back
};

// Where an entry is after its step, as the outcome record names it.
enum class EntryPlace { Old, New, Temp };

// The start record of a batch over `count` entries with `rules` into
// `target`, and of the undo of the batch `undoes`, both as of now.
JournalStart rename_batch_start(
    const QString& program, const RenameTarget& target, const RenameRules& rules, qsizetype count);
JournalStart undo_batch_start(const QString& program, qsizetype count, const QString& undoes);

// One step the executor is about to take, the `index`th of its batch: an
// entry goes from `old_path` to `new_path`, through `temp` when that is not
// empty. A `hop` moves an entry to or from a temporary name of a cycle, or
// another entry out of the way into the trash.
struct JournalIntent {
    qsizetype index = 0;
    QString old_path;
    QString new_path;
    QString temp;
    bool hop = false;
};

struct JournalOutcome {
    qsizetype index = 0;
    EntryPlace place = EntryPlace::Old;
    FileIdentity identity; // of the entry at its place
    QString error;
};

struct JournalEnd {
    int success = 0;
    int failure = 0;
    bool stopped = false; // ended early on a signal or a failed record
};

// Receives a batch's records as they happen. A false return means the
// record is not on disk, and the step it announces must not be taken.
class BatchJournal {
public:
    virtual ~BatchJournal() = default;
    virtual bool begin(JournalStart& start) = 0;
    virtual bool intent(const JournalIntent& intent) = 0;
    // The intents of steps about to be taken one after another, at once:
    // how many of them, from the first, are on record.
    virtual qsizetype intents(const QList<JournalIntent>& intents);
    virtual void outcome(const JournalOutcome& outcome) = 0;
    virtual void end(const JournalEnd& end) = 0;
    // The system's text of the last failure.
    virtual QString error() const = 0;
};

// A batch journal in a file of its own in a journal folder. Records are
// whole lines, written before the next step (outcomes go out with the
// intents that follow them, intents given together in one write call), so
// a kill leaves at most one incomplete last line; the file is synced at the start, every
// 512 steps (and at least once a second) and at the end. The file stays
// locked while it is written, so that no other process takes a running
// batch for an interrupted one.
class JournalFile : public BatchJournal {
public:
    explicit JournalFile(QString folder);
    ~JournalFile() override;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Opens an existing journal to append its recovery records.
    bool reopen(const QString& path);

    bool begin(JournalStart& start) override;
    bool intent(const JournalIntent& intent) override;
    qsizetype intents(const QList<JournalIntent>& intents) override;
    void outcome(const JournalOutcome& outcome) override;
    void end(const JournalEnd& end) override;
    // A recovery's closing record: the batch ends with what was found.
    void end_recovered(const JournalEnd& end, bool undone);

    QString error() const override { return error_; }
    QString path() const { return path_; }

private:
    void add_intent(const JournalIntent& intent);
    // Writes the records gathered in line_.
    bool write_line();
    void close();

    QString folder_;
    QString path_;
    QString error_;
    QByteArray line_;
    int fd_ = -1;
    std::unique_ptr<DeferredSync> sync_;
    std::chrono::steady_clock::time_point synced_;
    int steps_since_sync_ = 0;
};

// One step as its records tell it.
struct JournalEntry {
    qsizetype index = 0;
    QString old_path;
    QString new_path;
    QString temp;
    bool hop = false;
    bool has_outcome = false;
    EntryPlace place = EntryPlace::Old;
    FileIdentity identity;
    QString error;

    // Where the records say the entry is.
    QString current_path() const;
};

struct JournalBatch {
    QString path;
    JournalStart start;
    QList<JournalEntry> entries; // the steps, in the order of their intents
    bool ended = false;
    bool undone_in_recovery = false;
    JournalEnd end;
    // Of an interrupted undo of a finished batch: that batch's steps at
    // their new names which the undo has not given back (found by
    // interrupted_batches_found).
    QList<JournalEntry> left_to_undo;

    // Entries at their new name, as recorded or found (hops not counted).
    qsizetype completed() const;
};

// The per-user journal folder, ~/.quorlin/journal.
QString default_journal_folder();
// Creates it readable by the user alone; false when it cannot be used.
bool prepare_journal_folder(const QString& folder, QString* error);

// The journal of the batch `id` in `folder`.
QString journal_path(const QString& folder, const QString& id);
// Reads a journal; an incomplete or unreadable line is passed over.
std::optional<JournalBatch> read_journal(const QString& path);

// The journal files of `folder`, newest first.
QStringList journal_files(const QString& folder);

// True when another process still writes the journal at `path`.
bool journal_in_use(const QString& path);

// Batches without an end record that no process is writing, newest first.
QList<JournalBatch> interrupted_batches(const QString& folder);

enum class BatchState {
    Undoable, // finished, changed names, not undone since
    Undone,
    Unchanged, // finished without changing a name
    Undo, // the undo of another batch
    Interrupted,
};

struct HistoryItem {
    JournalBatch batch;
    BatchState state = BatchState::Undoable;
};

// The batches of `folder`, newest first; with `undoable_limit` it stops at
// that many undoable batches.
QList<HistoryItem> journal_history(const QString& folder, qsizetype undoable_limit = -1);

// The newest `limit` undoable batches, newest first.
QList<JournalBatch> undoable_batches(const QString& folder, qsizetype limit);

// Removes finished journals older than `max_age_days`, beyond the newest
// `max_count`, and the oldest while the folder holds more than `max_bytes`.
// Interrupted batches and the newest journal are kept.
struct JournalLimits {
    int max_age_days = 30;
    qsizetype max_count = 200;
    qint64 max_bytes = qint64(256) << 20;
};
void prune_journals(const QString& folder, const QDateTime& now, const JournalLimits& limits = {});

// The per-user journal folder, pruned as a program does before it first reads
// or writes it.
QString pruned_journal_folder();

} // namespace quorlin
