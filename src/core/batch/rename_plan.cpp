#include "core/batch/rename_plan.h"

#include "core/fs/file_ops.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <functional>
#include <queue>
#include <span>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

RenamePlan in_order(QList<RenameRequest> requests, const RenameTarget& target, bool reverse)
{
    RenamePlan plan {std::move(requests), target, {}, {}, {}, {}, {}};
    const qsizetype n = plan.requests.size();
    plan.steps.reserve(n);
    plan.unchanged.resize(n);
    for (qsizetype i = 0; i < n; ++i)
        plan.unchanged[i] = is_unchanged(plan.requests.at(i), target);
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype i = reverse ? n - 1 - k : k;
        plan.steps.append(
            {StepKind::Rename, i, plan.requests.at(i).path, target_path_of(plan.requests.at(i), target)});
    }
    return plan;
}

// A name in `folder` that nothing in the batch or on disk holds.
class TemporaryNames {
public:
    TemporaryNames(FileOps& ops, const QSet<QString>& taken)
        : ops_(ops)
        , taken_(taken)
        , tag_(QString::number(QRandomGenerator::global()->generate(), 16))
    {
    }
    QString next(const QString& folder)
    {
        for (;;) {
            const QString path
                = join_path(folder, u".quorlin-"_s + tag_ + u'-' + QString::number(counter_++));
            if (!taken_.contains(path) && !ops_.exists(path))
                return path;
        }
    }

private:
    FileOps& ops_;
    const QSet<QString>& taken_;
    QString tag_;
    qint64 counter_ = 0;
};

} // namespace

RenamePlan plan_batch(QList<RenameRequest> requests, const RenameTarget& target, RenameOrder order,
    FileOps& ops, HeldName held, DiskLook look, const std::atomic<bool>* stop)
{
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    if (order != RenameOrder::Planned)
        return in_order(std::move(requests), target, order == RenameOrder::Reverse);

    RenamePlan plan {std::move(requests), target, {}, {}, {}, {}, {}};
    BatchPaths paths = batch_paths(plan.requests, target);
    plan.unchanged = paths.unchanged;
    plan.conflicts = find_conflicts(plan.requests, paths, target, ops, held, look, stop);
    if (stopped())
        return plan;
    const QList<RenameRequest>& req = plan.requests;
    const QList<QString>& targets = paths.targets;
    const qsizetype n = req.size();

    QList<bool> moving(n, false);
    qsizetype movers = 0;
    for (qsizetype i = 0; i < n; ++i) {
        moving[i] = !plan.conflicts.at(i).any() && !paths.unchanged.at(i);
        movers += moving.at(i);
    }

    // vacated_by[i]: the moving entry whose old name entry i is to take. The
    // conflicts are found under the folders' name comparison; a mover whose
    // target is another mover's name in another spelling is found by the
    // same comparison here.
    QList<qsizetype> vacated_by(n, -1);
    if (!target.copy) {
        QHash<QString, qsizetype> mover_key;
        mover_key.reserve(movers);
        for (qsizetype i = 0; i < n; ++i) {
            if (moving.at(i))
                mover_key.insert(paths.old_keys.at(i), i);
        }
        for (qsizetype i = 0; i < n; ++i) {
            if (!moving.at(i))
                continue;
            const auto it = mover_key.constFind(paths.new_keys.at(i));
            if (it != mover_key.cend() && *it != i)
                vacated_by[i] = *it;
        }
    }

    // Units: one entry, or a whole cycle (found along vacated_by: i's target
    // is vacated_by[i]'s name). The cycles come first, then one unit per
    // remaining entry.
    QList<qsizetype> unit_of(n, -1);
    QList<QList<qsizetype>> cycles; // each from its broken member backwards
    QList<qsizetype> state(n, 0); // 0 unseen, 1 on the current walk, 2 done
    QList<qsizetype> walk; // its room kept from walk to walk
    for (qsizetype start = 0; start < n; ++start) {
        if (state.at(start) != 0)
            continue;
        walk.clear();
        qsizetype i = start;
        while (i >= 0 && state.at(i) == 0) {
            state[i] = 1;
            walk.append(i);
            i = vacated_by.at(i);
        }
        if (i >= 0 && state.at(i) == 1) {
            // walk from i onwards is a cycle; i is the member broken open.
            const qsizetype from = walk.indexOf(i);
            QList<qsizetype> cycle;
            cycle.append(i);
            for (qsizetype k = walk.size() - 1; k > from; --k)
                cycle.append(walk.at(k));
            for (const qsizetype member : cycle)
                unit_of[member] = cycles.size();
            cycles.append(cycle);
        }
        for (const qsizetype w : walk)
            state[w] = 2;
    }
    QList<qsizetype> single; // a unit past the cycles: its entry
    for (qsizetype i = 0; i < n; ++i) {
        if (unit_of.at(i) < 0) {
            unit_of[i] = cycles.size() + single.size();
            single.append(i);
        }
    }
    const auto members = [&](qsizetype u) {
        return u < cycles.size() ? std::span<const qsizetype>(cycles.at(u).cbegin(), cycles.at(u).cend())
                                 : std::span<const qsizetype>(single.cbegin() + (u - cycles.size()), 1);
    };

    // Edges between units: who frees a name goes before who takes it, and
    // entries inside a moving folder go before that folder.
    const qsizetype unit_count = cycles.size() + single.size();
    QList<QList<qsizetype>> after(unit_count);
    QList<qsizetype> waiting(unit_count, 0);
    const auto edge = [&](qsizetype first, qsizetype then) {
        const qsizetype a = unit_of.at(first);
        const qsizetype b = unit_of.at(then);
        if (a == b)
            return;
        after[a].append(b);
        ++waiting[b];
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (vacated_by.at(i) >= 0)
            edge(vacated_by.at(i), i);
    }
    // Of the folders above the entries, those that move are entries.
    const QSet<QString> above = folders_above(paths.folders);
    QHash<QString, qsizetype> moving_folders; // its path: the entry
    for (qsizetype i = 0; i < n; ++i) {
        if (moving.at(i) && above.contains(req.at(i).path))
            moving_folders.insert(req.at(i).path, i);
    }
    if (!moving_folders.isEmpty()) {
        for (qsizetype i = 0; i < n; ++i) {
            for (QString folder = paths.folders.at(i); folder.size() > 1; folder = path_folder(folder)) {
                const auto mover = moving_folders.constFind(folder);
                if (mover != moving_folders.cend())
                    edge(i, *mover);
            }
        }
    }

    // Only cycles need a temporary name; it avoids every name of the batch.
    QSet<QString> taken;
    if (!cycles.isEmpty()) {
        for (qsizetype i = 0; i < n; ++i) {
            taken.insert(req.at(i).path);
            taken.insert(targets.at(i));
        }
    }
    if (stopped())
        return plan;
    TemporaryNames temporary(ops, taken);
    const auto emit_unit = [&](qsizetype u) {
        const std::span<const qsizetype> unit = members(u);
        const qsizetype first = unit.front();
        if (unit.size() == 1) {
            const Conflict& conflict = plan.conflicts.at(first);
            if (!conflict.to_trash.isEmpty())
                plan.steps.append({StepKind::ToTrash, first, conflict.to_trash, {}});
            plan.steps.append({conflict.any() ? StepKind::Refused : StepKind::Rename, first,
                req.at(first).path, targets.at(first)});
            return;
        }
        const QString hop = temporary.next(path_folder(req.at(first).path));
        plan.steps.append({StepKind::ToTemporary, first, req.at(first).path, hop, u});
        for (std::size_t k = 1; k < unit.size(); ++k) {
            const qsizetype m = unit[k];
            plan.steps.append({StepKind::Rename, m, req.at(m).path, targets.at(m), u});
        }
        plan.steps.append({StepKind::FromTemporary, first, hop, targets.at(first), u});
    };

    // Among the units free to go, the one with the earliest entry first. A
    // single entry that waits for no unit and that none waits for (most of
    // them: every entry that keeps its name) is free from the start and
    // frees nothing, so it goes at its own place in entry order, merged
    // with the queue instead of passing through it.
    std::priority_queue<std::pair<qsizetype, qsizetype>, std::vector<std::pair<qsizetype, qsizetype>>,
        std::greater<>>
        ready;
    const auto earliest = [&](qsizetype u) {
        const std::span<const qsizetype> unit = members(u);
        return *std::min_element(unit.begin(), unit.end());
    };
    QList<bool> alone(unit_count, false);
    for (qsizetype u = 0; u < unit_count; ++u) {
        alone[u] = u >= cycles.size() && waiting.at(u) == 0 && after.at(u).isEmpty();
        if (waiting.at(u) == 0 && !alone.at(u))
            ready.push({earliest(u), u});
    }
    QList<bool> emitted(unit_count, false);
    qsizetype next_single = 0;
    const auto emit_alone_before = [&](qsizetype entry) {
        for (; next_single < single.size() && single.at(next_single) < entry; ++next_single) {
            const qsizetype u = cycles.size() + next_single;
            if (alone.at(u)) {
                emitted[u] = true;
                emit_unit(u);
            }
        }
    };
    plan.steps.reserve(n + 2);
    while (!ready.empty()) {
        const auto [entry, u] = ready.top();
        ready.pop();
        emit_alone_before(entry);
        emitted[u] = true;
        emit_unit(u);
        for (const qsizetype v : after.at(u)) {
            if (--waiting[v] == 0)
                ready.push({earliest(v), v});
        }
    }
    emit_alone_before(n);
    // Units that wait on each other (a folder moved into itself): in table
    // order, where the checks of each step fail them without harm.
    for (qsizetype u = 0; u < unit_count; ++u) {
        if (!emitted.at(u))
            emit_unit(u);
    }
    plan.old_keys = std::move(paths.old_keys);
    plan.new_keys = std::move(paths.new_keys);
    return plan;
}

} // namespace quorlin
