#include "core/batch/rename_executor.h"

#include "core/base/platform.h"
#include "core/engine/rename_engine.h"
#include "core/fs/file_ops.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"
#include "core/records/logger.h"

#include <QHash>

#include <cerrno>
#include <optional>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const QString UNCHANGED_STATUS = u"- 无变化"_s;
const QString SUCCESS_STATUS = u"✓ 成功"_s;
const QString EXISTS_STATUS = u"✗ 目标已存在"_s;
const QString MKDIR_STATUS = u"✗ 创建目录失败"_s;
const QString FAILED_MARK = u"✗ "_s;

const QString UNCHANGED_MESSAGE = u"无变化"_s;
const QString SUCCESS_MESSAGE = u"成功"_s;
const QString EXISTS_MESSAGE = u"目标文件已存在"_s;
const QString MKDIR_MESSAGE = u"创建目录失败: "_s;
const QString RESTORED_MESSAGE = u"已恢复原名"_s;
const QString CYCLE_FAILED_MESSAGE = u"同一循环中的另一项未能重命名，已恢复原名"_s;
const QString STRANDED_MESSAGE = u"（未能恢复的临时名称: "_s;

// Why a name or path cannot be used safely, if it cannot.
std::optional<QString> unusable_new_name(const QString& name)
{
    if (platform::path_syntax().contains_separator(name))
        return u"新文件名含有路径分隔符: "_s + name;
    if (name == "."_L1 || name == ".."_L1)
        return u"新文件名不能是 \""_s + name + u'"';
    if (name.contains(QChar(u'\0')))
        return u"新文件名含有空字符"_s;
    return std::nullopt;
}

std::optional<QString> unusable_path(const QString& path, const QString& target_folder)
{
    if (has_undecodable_bytes(path) || has_undecodable_bytes(target_folder))
        return u"路径含有无法识别的字符（不是有效的 UTF-8），未做改动"_s;
    const QStringView name = platform::path_syntax().file_name(path);
    if (name.isEmpty() || name == "."_L1 || name == ".."_L1)
        return u"路径不以文件名结尾，未做改动"_s;
    return std::nullopt;
}

} // namespace

std::optional<QString> unusable_rename(
    const QString& path, const QString& new_name, const QString& target_folder)
{
    if (std::optional<QString> why = unusable_path(path, target_folder))
        return why;
    return unusable_new_name(new_name);
}

namespace {

RenameOutcome failed(const QString& path, const QString& new_name, const QString& error)
{
    return {path, {}, new_name, RenameStatus::Failed, FAILED_MARK + error, error};
}

RenameOutcome taken_outcome(const QString& path, const QString& target_path, const QString& new_name)
{
    return {path, target_path, new_name, RenameStatus::Failed, EXISTS_STATUS, EXISTS_MESSAGE};
}

RenameOutcome rename_one(const RenameRequest& request, const RenameTarget& target, FileOps& ops)
{
    const QString& path = request.path;
    const QString& new_name = request.new_name;
    const bool relocating = !target.folder.isEmpty();
    if (is_unchanged(request, target))
        return {path, path, new_name, RenameStatus::Unchanged, UNCHANGED_STATUS, UNCHANGED_MESSAGE};

    if (const std::optional<QString> unusable = unusable_rename(path, new_name, target.folder))
        return failed(path, new_name, *unusable);

    const QString folder = relocating ? target.folder : path_folder(path);
    if (relocating) {
        const FileResult made = ops.make_path(folder);
        if (!made.ok())
            return {path, {}, new_name, RenameStatus::Failed, MKDIR_STATUS, MKDIR_MESSAGE + made.text};
    }
    const QString target_path = join_path(folder, new_name);

    // Case-only needs the two-step rename only where the system finds the
    // entry itself under the new spelling; another entry holding that name
    // (case-sensitive systems) is a clash, and a free name takes a plain rename.
    const auto is_own_entry = [&] {
        return !target.copy && differs_only_in_case(target_path, path) && ops.same_file(target_path, path);
    };
    FileResult done;
    if (relocating || target.copy) {
        // A move or a copy may start copying before it meets a taken name,
        // so it looks first.
        const bool target_exists = ops.exists(target_path);
        const bool case_only = target_exists && is_own_entry();
        if (target_exists && !case_only)
            return taken_outcome(path, target_path, new_name);
        if (target.copy)
            done = ops.copy_no_replace(path, target_path);
        else if (case_only)
            done = rename_case_only(ops, path, target_path);
        else
            done = ops.move_no_replace(path, target_path);
    } else {
        // In its own folder the no-replace rename itself finds a taken name:
        // a free one costs that one call.
        done = ops.rename_no_replace(path, target_path);
        if (done.error == EEXIST && is_own_entry())
            done = rename_case_only(ops, path, target_path);
    }

    if (done.error == EEXIST)
        return taken_outcome(path, target_path, new_name); // appeared after the check
    if (!done.ok())
        return failed(path, new_name, done.text);
    return {path, target_path, new_name, RenameStatus::Success, SUCCESS_STATUS, SUCCESS_MESSAGE};
}

RenameOutcome refused(const RenameRequest& request, const RenameStep& step, const Conflict& conflict,
    const RenameTarget& target)
{
    switch (conflict.kind) {
    case ConflictKind::Invalid:
        // An empty name names the folder itself, which is there.
        if (const std::optional<QString> why = unusable_rename(request.path, request.new_name, target.folder))
            return failed(request.path, request.new_name, *why);
        break;
    case ConflictKind::TooLong:
        return failed(request.path, request.new_name, FileResult::failure(ENAMETOOLONG).text);
    case ConflictKind::None:
    case ConflictKind::Duplicate:
    case ConflictKind::Exists: break;
    }
    return taken_outcome(request.path, step.to, request.new_name);
}

// Runs a plan and keeps the outcomes, the batch and the log.
class PlanRun {
public:
    PlanRun(const RenamePlan& plan, FileOps& ops, RenameToolLogger* logger)
        : plan_(plan)
        , ops_(ops)
        , logger_(logger)
    {
        result_.outcomes.resize(plan.requests.size());
    }

    RenameBatchResult run()
    {
        if (logger_)
            logger_->log_batch_start(plan_.requests.size());
        const QList<RenameStep>& steps = plan_.steps;
        for (qsizetype k = 0; k < steps.size();) {
            if (steps.at(k).cycle < 0) {
                run_step(steps.at(k));
                ++k;
                continue;
            }
            qsizetype end = k;
            while (end < steps.size() && steps.at(end).cycle == steps.at(k).cycle)
                ++end;
            run_cycle(k, end);
            k = end;
        }
        for (const RenameOutcome& outcome : result_.outcomes) {
            if (outcome.status == RenameStatus::Success)
                ++result_.success;
            else if (outcome.status == RenameStatus::Failed)
                ++result_.failure;
        }
        follow_moved_folders();
        if (logger_)
            logger_->log_batch_end(result_.success, result_.failure);
        return std::move(result_);
    }

private:
    void log(const QString& from, const QString& to, bool ok, const QString& message)
    {
        if (logger_)
            logger_->log_rename_operation(from, to, ok, message);
    }

    // Records a step done; its place in the batch.
    qsizetype done(const QString& from, const QString& to)
    {
        result_.batch.append({from, to});
        log(from, to, true, SUCCESS_MESSAGE);
        return result_.batch.size() - 1;
    }

    void run_step(const RenameStep& step)
    {
        const RenameRequest& request = plan_.requests.at(step.entry);
        RenameOutcome outcome = step.kind == StepKind::Refused
            ? refused(request, step, plan_.conflicts.value(step.entry), plan_.target)
            : rename_one(request, plan_.target, ops_);
        if (outcome.status == RenameStatus::Success) {
            step_of_entry_.insert(step.entry, done(outcome.path, outcome.new_path));
        } else {
            log(outcome.path, outcome.new_path, outcome.status != RenameStatus::Failed, outcome.message);
        }
        result_.outcomes[step.entry] = std::move(outcome);
    }

    // A cycle runs whole or not at all: after a failure the steps done are
    // reversed, so that every entry is back under its own name.
    void run_cycle(qsizetype begin, qsizetype end)
    {
        const QList<RenameStep>& steps = plan_.steps;
        const qsizetype batch_start = result_.batch.size();
        QList<std::pair<QString, QString>> performed;
        QString hop;
        qsizetype failed_step = -1;
        FileResult failure;
        for (qsizetype k = begin; k < end; ++k) {
            const RenameStep& step = steps.at(k);
            const QString from = step.kind == StepKind::FromTemporary ? hop : step.from;
            QString to = step.to;
            FileResult r = ops_.rename_no_replace(from, to);
            // Someone took the temporary name since it was chosen.
            for (int n = 1; step.kind == StepKind::ToTemporary && r.error == EEXIST && n < 100; ++n) {
                to = step.to + u'-' + QString::number(n);
                r = ops_.rename_no_replace(from, to);
            }
            if (!r.ok()) {
                failed_step = k;
                failure = r;
                break;
            }
            if (step.kind == StepKind::ToTemporary)
                hop = to;
            performed.append({from, to});
            const qsizetype at = done(from, to);
            if (step.kind != StepKind::ToTemporary)
                step_of_entry_.insert(step.entry, at);
        }
        if (failed_step < 0) {
            for (qsizetype k = begin; k < end; ++k) {
                const RenameStep& step = steps.at(k);
                const RenameRequest& request = plan_.requests.at(step.entry);
                if (step.kind != StepKind::ToTemporary)
                    result_.outcomes[step.entry] = {request.path, step.to, request.new_name,
                        RenameStatus::Success, SUCCESS_STATUS, SUCCESS_MESSAGE};
            }
            return;
        }

        // Undone newest first; what cannot go back stays recorded, in order.
        QList<bool> stays(performed.size(), false);
        QStringList stranded;
        for (qsizetype k = performed.size() - 1; k >= 0; --k) {
            const auto& [from, to] = performed.at(k);
            if (ops_.rename_no_replace(to, from).ok()) {
                log(to, from, true, RESTORED_MESSAGE);
            } else {
                stays[k] = true;
                stranded.prepend(to);
            }
        }
        result_.batch.resize(batch_start);
        for (qsizetype k = 0; k < performed.size(); ++k) {
            if (stays.at(k))
                result_.batch.append(performed.at(k));
        }
        for (qsizetype k = begin; k < end; ++k)
            step_of_entry_.remove(steps.at(k).entry);
        const QString tail
            = stranded.isEmpty() ? QString() : STRANDED_MESSAGE + stranded.join(u", "_s) + u'）';
        const qsizetype failed_entry = steps.at(failed_step).entry;
        for (qsizetype k = begin; k < end; ++k) {
            const RenameStep& step = steps.at(k);
            if (step.kind == StepKind::ToTemporary)
                continue;
            const RenameRequest& request = plan_.requests.at(step.entry);
            const QString text = (step.entry == failed_entry ? failure.text : CYCLE_FAILED_MESSAGE) + tail;
            result_.outcomes[step.entry] = failed(request.path, request.new_name, text);
            log(request.path, {}, false, text);
        }
    }

    // An entry inside a folder that moved later in the batch is now under
    // the folder's new path.
    void follow_moved_folders()
    {
        QHash<QString, std::pair<QString, qsizetype>> moved; // old path: new path, step
        for (qsizetype k = 0; k < result_.batch.size(); ++k)
            moved.insert(result_.batch.at(k).first, {result_.batch.at(k).second, k});
        if (moved.isEmpty())
            return;
        for (auto it = step_of_entry_.cbegin(); it != step_of_entry_.cend(); ++it) {
            RenameOutcome& outcome = result_.outcomes[it.key()];
            qsizetype when = *it;
            for (qsizetype cut = outcome.new_path.lastIndexOf(u'/'); cut > 0;
                 cut = outcome.new_path.lastIndexOf(u'/', cut - 1)) {
                const auto folder = moved.constFind(outcome.new_path.left(cut));
                if (folder == moved.cend() || folder->second <= when)
                    continue;
                outcome.new_path = folder->first + outcome.new_path.mid(cut);
                when = folder->second;
                cut = folder->first.size();
            }
        }
    }

    const RenamePlan& plan_;
    FileOps& ops_;
    RenameToolLogger* logger_;
    RenameBatchResult result_;
    QHash<qsizetype, qsizetype> step_of_entry_; // entry: its step's place in the batch
};

} // namespace

QList<RenameRequest> name_requests(const NewNameFunction& new_name_of, const QList<RenameEntry>& entries)
{
    QList<RenameRequest> requests;
    requests.reserve(entries.size());
    for (const RenameEntry& entry : entries)
        requests.append({entry.path, new_name_of(entry.path, entry.index)});
    return requests;
}

QList<RenameRequest> name_requests(RenameEngine& engine, const QList<RenameEntry>& entries)
{
    engine.reset_counter();
    return name_requests(
        [&engine](const QString& path, qint64 index) { return engine.preview_rename(path, index); }, entries);
}

RenameBatchResult run_rename_plan(const RenamePlan& plan, FileOps& ops, RenameToolLogger* logger)
{
    return PlanRun(plan, ops, logger).run();
}

RenameBatchResult run_rename_batch(RenameEngine& engine, const QList<RenameEntry>& entries,
    const RenameTarget& target, FileOps& ops, RenameToolLogger* logger, RenameOrder order)
{
    return run_rename_plan(plan_batch(name_requests(engine, entries), target, order, ops), ops, logger);
}

RenameBatchResult run_rename_batch(const NewNameFunction& new_name_of, const QList<RenameEntry>& entries,
    const RenameTarget& target, FileOps& ops, RenameToolLogger* logger, RenameOrder order)
{
    return run_rename_plan(plan_batch(name_requests(new_name_of, entries), target, order, ops), ops, logger);
}

UndoResult undo_batch(const RenameBatch& batch, FileOps& ops)
{
    UndoResult result;
    for (auto it = batch.crbegin(); it != batch.crend(); ++it) {
        const QString& old_path = it->first;
        const QString& new_path = it->second;
        if (!ops.exists(new_path))
            continue;
        // On a system that ignores case the old spelling still "exists" as
        // the entry itself; such an entry is restored like any other.
        const bool case_only = differs_only_in_case(old_path, new_path) && ops.exists(old_path)
            && ops.same_file(old_path, new_path);
        if (!case_only && ops.exists(old_path))
            continue;
        const FileResult r
            = case_only ? rename_case_only(ops, new_path, old_path) : ops.move_no_replace(new_path, old_path);
        if (r.ok())
            ++result.restored;
        else
            result.failures.append({new_path, r.text});
    }
    return result;
}

} // namespace quorlin
