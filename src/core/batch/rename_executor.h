#pragma once

#include "core/batch/rename_plan.h"
#include "core/fs/file_ops.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace quorlin {

class BatchJournal;
class RenameEngine;
class RenameToolLogger;

// One entry of a rename command: its full path and the numbering step's index.
struct RenameEntry {
    QString path;
    qint64 index = 0;
};

// The entries of a batch of `paths`, in that order, each with the index the
// engine's numbering gives it there.
QList<RenameEntry> rename_entries(const RenameEngine& engine, const QStringList& paths);

enum class RenameStatus { Unchanged, Success, Failed };

struct RenameOutcome {
    QString path;
    // The new path as logged: the entry's path now after a success, the
    // taken target when it exists, the entry's own path when unchanged,
    // empty for other failures.
    QString new_path;
    // The bare new name the engine gave.
    QString new_name;
    RenameStatus status = RenameStatus::Failed;
    // The row's status cell: "- 无变化", "✓ 成功", "✗ ...".
    QString status_text;
    // The operation log's message.
    QString message;
};

// (old full path, new full path) of each entry that was renamed, moved or
// copied, in processing order.
using HistoryPair = QPair<QString, QString>;
using RenameBatch = QList<HistoryPair>;

struct RenameBatchResult {
    QList<RenameOutcome> outcomes; // one per entry, in entry order
    RenameBatch batch;
    // What each step of `batch` left at its new path (nothing when the
    // hooks ask for no identities).
    QList<FileIdentity> left;
    int success = 0;
    int failure = 0;
    // Ended before the last step, on `stop` or a journal that failed; the
    // entries not reached keep an empty outcome.
    bool stopped = false;
};

// What a batch reports to besides its result. The journal has begun the
// batch already; the executor records each step and ends it.
struct BatchHooks {
    BatchJournal* journal = nullptr;
    // Looked at before each step (a cycle counts as one): once set, nothing
    // further is started.
    const std::atomic<bool>* stop = nullptr;
    // Called with each entry's place and final outcome, in entry order, as
    // soon as nothing later in the batch can change it.
    std::function<void(qsizetype, const RenameOutcome&)> on_outcome;
    // Whether the result says what each step left (`left`), for an undo that
    // checks it; the journal is told either way.
    bool identities = true;
};

using NewNameFunction = std::function<QString(const QString& path, qint64 index)>;

// Each entry's new name: from `new_name_of` (path, index), or the engine's
// (after reset_counter), all asked before anything changes.
// Once `stop` is set the list ends early, not to be planned.
QList<RenameRequest> name_requests(const NewNameFunction& new_name_of, const QList<RenameEntry>& entries,
    const std::atomic<bool>* stop = nullptr);
QList<RenameRequest> name_requests(RenameEngine& engine, const QList<RenameEntry>& entries);
// The same, with the name given by hand (a pair file, the table's editor)
// for each entry whose path `manual_names` holds.
QList<RenameRequest> name_requests(RenameEngine& engine, const QList<RenameEntry>& entries,
    const QHash<QString, QString>& manual_names, const std::atomic<bool>* stop = nullptr);
// The names of those requests one at a time, for a caller that needs no
// list: resets the engine's counter; asked in entry order.
NewNameFunction new_names_of(RenameEngine& engine, const QHash<QString, QString>& manual_names);

// Performs a plan's steps in order through `ops` without ever replacing
// anything: the one place where a batch touches the file system. Writes the
// batch (every step, temporary hops included) to `logger` when given. The
// outcomes are per request; the batch lists the steps that took effect.
RenameBatchResult run_rename_plan(
    const RenamePlan& plan, FileOps& ops, RenameToolLogger* logger, const BatchHooks& hooks = {});

// Names, plans and runs one rename command over `entries`.
RenameBatchResult run_rename_batch(RenameEngine& engine, const QList<RenameEntry>& entries,
    const RenameTarget& target, FileOps& ops, RenameToolLogger* logger,
    RenameOrder order = RenameOrder::Given, const BatchHooks& hooks = {});
RenameBatchResult run_rename_batch(const NewNameFunction& new_name_of, const QList<RenameEntry>& entries,
    const RenameTarget& target, FileOps& ops, RenameToolLogger* logger,
    RenameOrder order = RenameOrder::Given, const BatchHooks& hooks = {});

// Why `name`, given by hand as an entry's new name, cannot be used: empty,
// "." or "..", a separator or NUL in it, or longer than a file name may be.
std::optional<QString> given_name_problem(const QString& name);

// Why renaming `path` to `new_name` (in `target_folder`, or its own folder
// when empty) cannot be done safely, or nothing when it can.
std::optional<QString> unusable_rename(
    const QString& path, const QString& new_name, const QString& target_folder);

// An entry the undo could not bring back: where it stays and why.
struct UndoFailure {
    QString path;
    QString reason;
};

struct UndoResult {
    int restored = 0;
    QList<UndoFailure> failures;
    // Entries left alone because another entry now stands at their new path.
    QStringList replaced;
    // How many entries, from the batch's start, a stop left unvisited.
    qsizetype unreached = 0;
};

// Gives a batch's entries their old paths back, the last renamed first, so
// that chains within the batch come back whole; an entry moved to another
// volume comes back the way it went (a complete copy, then deleting it).
// Entries whose new path is gone or whose old path is taken again are
// skipped; so is an entry whose new path holds another entry than `left`
// (parallel to `batch`, when given) says the batch left there. The journal
// has begun the undo batch; the undo records its steps and ends it.
// `progress`, when given, can stop the undo before its next entry and is
// told how many entries were looked at, with the one just looked at, and
// which of them (by its place in `batch`) came back.
struct UndoProgress {
    const std::atomic<bool>* stop = nullptr;
    std::function<void(qsizetype done, const QString& path)> on_entry;
    std::function<void(qsizetype step)> on_restored;
};
UndoResult undo_batch(const RenameBatch& batch, FileOps& ops, const QList<FileIdentity>& left = {},
    BatchJournal* journal = nullptr, const UndoProgress& progress = {});

} // namespace quorlin
