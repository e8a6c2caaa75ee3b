#pragma once

#include "core/batch/rename_conflicts.h"

#include <QList>
#include <QString>

#include <atomic>

namespace quorlin {

// The order a batch runs in: planned (every name shown without a conflict
// comes true), the order given, or that order reversed.
enum class RenameOrder { Planned, Given, Reverse };

enum class StepKind {
    // The entry to its new path, checked as it runs (never replacing).
    Rename,
    // An entry with a conflict: nothing is done, its failure is reported.
    Refused,
    // A cycle's first and last hop, through a free name in the same folder.
    ToTemporary,
    FromTemporary,
    // The entry outside the batch that holds the next step's target, to the
    // trash (`to` stays empty: the trash decides where).
    ToTrash,
};

// One file operation of a plan (or a refusal), from `from` to `to`.
struct RenameStep {
    StepKind kind = StepKind::Rename;
    qsizetype entry = 0;
    QString from;
    QString to;
    // The steps of one cycle stand together and are undone together when
    // one of them fails; -1 outside a cycle.
    qsizetype cycle = -1;
};

struct RenamePlan {
    QList<RenameRequest> requests;
    RenameTarget target;
    // One per request in the planned order; empty otherwise.
    QList<Conflict> conflicts;
    QList<RenameStep> steps;
    // Per request: it leaves its entry where and as it is.
    QList<bool> unchanged;
    // Planned: each request's path and, for an entry that moves, its target,
    // as their folders' file systems compare names; empty otherwise.
    QList<QString> old_keys;
    QList<QString> new_keys;
};

// The steps that run `requests`. Planned: entries with a conflict are
// refused, chains run from their free end, each cycle goes through a
// temporary name, and entries inside a folder of the batch go before it;
// among steps free to go, the earlier entry first.
// With HeldName::ToTrash (planned order only) a name held outside the batch
// is freed by moving its holder to the trash first.
// `look`: which new names are looked for on disk first (see DiskLook).
// Once `stop` is set the planning ends early with a plan not to be run.
RenamePlan plan_batch(QList<RenameRequest> requests, const RenameTarget& target, RenameOrder order,
    FileOps& ops, HeldName held = HeldName::Conflict, DiskLook look = DiskLook::Every,
    const std::atomic<bool>* stop = nullptr);

} // namespace quorlin
