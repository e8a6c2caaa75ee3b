#include "core/batch/rename_executor.h"

#include "core/base/core_messages.h"
#include "core/base/platform.h"
#include "core/batch/journal.h"
#include "core/engine/rename_engine.h"
#include "core/fs/file_ops.h"
#include "core/fs/file_status.h"
#include "core/fs/paths.h"
#include "core/records/logger.h"

#include <QHash>
#include <QSet>

#include <cerrno>
#include <optional>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

const QString UNCHANGED_STATUS = core_text(CoreText::UnchangedStatus);
const QString SUCCESS_STATUS = core_text(CoreText::SuccessStatus);
const QString EXISTS_STATUS = core_text(CoreText::TargetExistsStatus);
const QString MKDIR_STATUS = core_text(CoreText::FolderNotCreatedStatus);

const QString UNCHANGED_MESSAGE = core_text(CoreText::Unchanged);
const QString SUCCESS_MESSAGE = core_text(CoreText::Success);
const QString EXISTS_MESSAGE = core_text(CoreText::TargetExists);
const QString MKDIR_MESSAGE = core_text(CoreText::FolderNotCreated);
const QString TRASHED_MESSAGE = core_text(CoreText::Trashed);
const QString TRASH_FAILED_MESSAGE = core_text(CoreText::TargetNotTrashed);
const QString RESTORED_MESSAGE = core_text(CoreText::Restored);
const QString CYCLE_FAILED_MESSAGE = core_text(CoreText::CycleFailed);
const QString STRANDED_MESSAGE = core_text(CoreText::TemporaryNamesLeft);
const QString NO_RECORD = core_text(CoreText::RecordNotWritten);

// Why a name or path cannot be used safely, if it cannot.
std::optional<QString> unusable_new_name(const QString& name)
{
    if (platform::path_syntax().contains_separator(name))
        return core_text(CoreText::NameHoldsSeparator).arg(name);
    if (name == "."_L1 || name == ".."_L1)
        return core_text(CoreText::NameReserved).arg(name);
    if (name.contains(QChar(u'\0')))
        return core_text(CoreText::NameHoldsNull);
    return std::nullopt;
}

std::optional<QString> unusable_path(const QString& path, const QString& target_folder)
{
    if (has_undecodable_bytes(path) || has_undecodable_bytes(target_folder))
        return core_text(CoreText::PathUndecodable);
    const QStringView name = platform::path_syntax().file_name(path);
    if (name.isEmpty() || name == "."_L1 || name == ".."_L1)
        return core_text(CoreText::PathWithoutName);
    return std::nullopt;
}

} // namespace

std::optional<QString> given_name_problem(const QString& name)
{
    // The length limit of the file systems this program writes to.
    constexpr qsizetype name_max_bytes = 255;
    if (name.isEmpty())
        return core_text(CoreText::NameEmpty);
    if (std::optional<QString> why = unusable_new_name(name))
        return why;
    if (name.toUtf8().size() > name_max_bytes)
        return core_text(CoreText::NameTooLong).arg(name_max_bytes);
    return std::nullopt;
}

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
    return {path, {}, new_name, RenameStatus::Failed, core_text(CoreText::FailedStatus).arg(error), error};
}

RenameOutcome taken_outcome(const QString& path, const QString& target_path, const QString& new_name)
{
    return {path, target_path, new_name, RenameStatus::Failed, EXISTS_STATUS, EXISTS_MESSAGE};
}

enum class Operation { Rename, Move, Copy, CaseOnly };

struct StepResult {
    FileResult done;
    FileIdentity left; // what stands at `to` after a success
    bool unrecorded = false; // the journal did not take the intent: nothing was done
};

// Takes the file system steps, each announced to the journal before its
// system call and its outcome recorded after it.
class StepRecorder {
public:
    StepRecorder(FileOps& ops, BatchJournal* journal, bool identities = true)
        : ops_(ops)
        , journal_(journal)
        , identities_(identities || journal)
    {
    }

    FileOps& ops() { return ops_; }

    // Records the intents of plain renames about to be taken, each (from,
    // to), at once; each is then taken without a record of its own. One
    // passed over, or not taken when the announcement ends, is recorded as
    // not done. Any other step ends the announcement first.
    void announce(const QList<std::pair<QString, QString>>& renames)
    {
        announced_.resize(0);
        for (const auto& [from, to] : renames)
            announced_.append({next_++, from, to, {}, false});
        recorded_ = journal_->intents(announced_);
        turn_ = 0;
    }

    bool announcing() const { return turn_ < announced_.size(); }

    void end_announcement() { pass_over(announced_.size()); }

    // `hop`: a step to or from a temporary name or the trash, not an entry's own.
    StepResult take(Operation operation, const QString& from, const QString& to, bool hop = false)
    {
        StepResult step;
        QString temp;
        if (operation == Operation::CaseOnly) {
            temp = free_temporary_name(ops_, from);
            if (temp.isEmpty()) {
                step.done = FileResult::failure(EEXIST); // every candidate is taken
                return step;
            }
        }
        const std::optional<qsizetype> turn
            = operation == Operation::Rename && !hop ? turn_of(from, to) : std::nullopt;
        if (!turn)
            end_announcement();
        const qsizetype position = turn ? announced_.at(*turn).index : next_++;
        const bool on_record
            = turn ? *turn < recorded_ : !journal_ || journal_->intent({position, from, to, temp, hop});
        if (!on_record) {
            step.unrecorded = true;
            failed_ = true;
            step.done = FileResult::failure(EIO, NO_RECORD.arg(journal_->error()));
            return step;
        }
        switch (operation) {
        case Operation::Rename: step.done = ops_.rename_no_replace(from, to); break;
        case Operation::Move: step.done = ops_.move_no_replace(from, to); break;
        case Operation::Copy: step.done = ops_.copy_no_replace(from, to); break;
        case Operation::CaseOnly: step.done = rename_case_only(ops_, from, temp, to); break;
        }
        if (step.done.ok() && identities_)
            step.left = ops_.identity(to);
        if (journal_) {
            JournalOutcome outcome {position, EntryPlace::Old, step.left, step.done.text};
            if (step.done.ok())
                outcome.place = EntryPlace::New;
            else if (!temp.isEmpty() && ops_.exists(temp))
                outcome.place = EntryPlace::Temp;
            journal_->outcome(outcome);
        }
        return step;
    }

    // The journal refused a record: the batch must end.
    bool failed() const { return failed_; }

private:
    // The place among the announced steps of the one from `from` to `to`,
    // when it is still to come; those before it are passed over.
    std::optional<qsizetype> turn_of(const QString& from, const QString& to)
    {
        for (qsizetype k = turn_; k < announced_.size(); ++k) {
            if (announced_.at(k).old_path == from && announced_.at(k).new_path == to) {
                pass_over(k);
                turn_ = k + 1;
                return k;
            }
        }
        return std::nullopt;
    }

    void pass_over(qsizetype until)
    {
        for (; turn_ < until; ++turn_) {
            if (turn_ < recorded_)
                journal_->outcome({announced_.at(turn_).index, EntryPlace::Old, {}, {}});
        }
    }

    FileOps& ops_;
    BatchJournal* journal_;
    bool identities_; // what a step left is asked for
    qsizetype next_ = 0;
    bool failed_ = false;
    QList<JournalIntent> announced_;
    qsizetype recorded_ = 0; // of announced_, from the first
    qsizetype turn_ = 0; // the next of announced_ to be taken
};

// Steps whose intents may go out together: none names an entry another one
// names or a folder above one, so that recovery can find each on disk by
// itself, whatever the others did.
class IndependentSteps {
public:
    // Room for `steps` steps from the start: the map grows no more.
    explicit IndependentSteps(qsizetype steps) { roles_.reserve(2 * steps); }

    // Adds the step from `from` to `to` (keys of paths in one folder) unless
    // it touches a path of the steps added.
    bool add(QStringView from, QStringView to)
    {
        if (roles_.contains(from) || roles_.contains(to))
            return false;
        const QStringView folder = path_folder_view(from);
        if (folder != last_folder_) {
            for (QStringView f = folder; f.size() > 1; f = path_folder_view(f)) {
                if (roles_.value(f, Role::Above) == Role::Path)
                    return false;
            }
            for (QStringView f = folder; f.size() > 1 && !roles_.contains(f); f = path_folder_view(f))
                roles_.insert(f, Role::Above);
            last_folder_ = folder;
        }
        roles_.insert(from, Role::Path);
        roles_.insert(to, Role::Path);
        return true;
    }

private:
    // A path a step names, or a folder above one.
    enum class Role { Path, Above };
    QHash<QStringView, Role> roles_;
    QStringView last_folder_;
};

struct EntryResult {
    RenameOutcome outcome;
    FileIdentity left;
};

// `target_path`: where the plan puts the entry; `unchanged`: it stays
// where and as it is.
EntryResult rename_one(const RenameRequest& request, bool unchanged, const RenameTarget& target,
    const QString& target_path, StepRecorder& steps)
{
    FileOps& ops = steps.ops();
    const QString& path = request.path;
    const QString& new_name = request.new_name;
    const bool relocating = !target.folder.isEmpty();
    if (unchanged)
        return {{path, path, new_name, RenameStatus::Unchanged, UNCHANGED_STATUS, UNCHANGED_MESSAGE}, {}};

    if (const std::optional<QString> unusable = unusable_rename(path, new_name, target.folder))
        return {failed(path, new_name, *unusable), {}};

    if (relocating) {
        const FileResult made = ops.make_path(target.folder);
        if (!made.ok())
            return {
                {path, {}, new_name, RenameStatus::Failed, MKDIR_STATUS, MKDIR_MESSAGE.arg(made.text)}, {}};
    }

    // Case-only needs the two-step rename only where the system finds the
    // entry itself under the new spelling; another entry holding that name
    // (case-sensitive systems) is a clash, and a free name takes a plain rename.
    const auto is_own_entry = [&] {
        return !target.copy && differs_only_in_case(target_path, path) && ops.same_file(target_path, path);
    };
    StepResult step;
    if (relocating || target.copy) {
        // A move or a copy may start copying before it meets a taken name,
        // so it looks first.
        const bool target_exists = ops.exists(target_path);
        const bool case_only = target_exists && is_own_entry();
        if (target_exists && !case_only)
            return {taken_outcome(path, target_path, new_name), {}};
        const Operation operation = target.copy ? Operation::Copy
            : case_only                         ? Operation::CaseOnly
                                                : Operation::Move;
        step = steps.take(operation, path, target_path);
    } else {
        // In its own folder the no-replace rename itself finds a taken name:
        // a free one costs that one call.
        step = steps.take(Operation::Rename, path, target_path);
        if (step.done.error == EEXIST && is_own_entry())
            step = steps.take(Operation::CaseOnly, path, target_path);
    }

    if (step.done.error == EEXIST)
        return {taken_outcome(path, target_path, new_name), {}}; // appeared after the check
    if (!step.done.ok())
        return {failed(path, new_name, step.done.text), {}};
    return {{path, target_path, new_name, RenameStatus::Success, SUCCESS_STATUS, SUCCESS_MESSAGE}, step.left};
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
    PlanRun(const RenamePlan& plan, FileOps& ops, RenameToolLogger* logger, const BatchHooks& hooks)
        : plan_(plan)
        , steps_(ops, hooks.journal, hooks.identities)
        , logger_(logger)
        , hooks_(hooks)
        , ran_(plan.requests.size(), false)
    {
        result_.outcomes.resize(plan.requests.size());
        find_when_final();
    }

    RenameBatchResult run()
    {
        if (logger_)
            logger_->log_batch_start(plan_.requests.size());
        const QList<RenameStep>& steps = plan_.steps;
        for (qsizetype k = 0; k < steps.size();) {
            if ((hooks_.stop && hooks_.stop->load()) || steps_.failed()) {
                result_.stopped = true;
                break;
            }
            qsizetype end = k + 1;
            if (steps.at(k).cycle < 0) {
                if (!steps_.announcing())
                    announce_from(k);
                run_step(steps.at(k));
            } else {
                while (end < steps.size() && steps.at(end).cycle == steps.at(k).cycle)
                    ++end;
                run_cycle(k, end);
            }
            k = end;
            report_up_to(k);
        }
        steps_.end_announcement();
        report_up_to(steps.size());
        // A record refused at the last step ends the batch as well.
        result_.stopped = result_.stopped || steps_.failed();
        for (qsizetype entry = 0; entry < ran_.size(); ++entry) {
            const RenameStatus status = result_.outcomes.at(entry).status;
            if (status == RenameStatus::Success)
                ++result_.success;
            else if (status == RenameStatus::Failed && ran_.at(entry))
                ++result_.failure;
        }
        if (logger_)
            logger_->log_batch_end(result_.success, result_.failure);
        if (hooks_.journal)
            hooks_.journal->end({result_.success, result_.failure, result_.stopped});
        return std::move(result_);
    }

private:
    // The plain renames in their own folders from step `k` on go out to the
    // journal together, up to the first that touches another's path.
    void announce_from(qsizetype k)
    {
        constexpr qsizetype ANNOUNCED_STEPS = 64;
        if (!hooks_.journal || !plan_.target.folder.isEmpty() || plan_.target.copy)
            return;
        const QList<RenameStep>& steps = plan_.steps;
        IndependentSteps independent(ANNOUNCED_STEPS);
        announced_.resize(0);
        for (qsizetype j = k; j < steps.size() && announced_.size() < ANNOUNCED_STEPS; ++j) {
            const RenameStep& step = steps.at(j);
            if (step.kind != StepKind::Rename || step.cycle >= 0 || trashed_.contains(step.entry)
                || trash_failed_.contains(step.entry))
                break;
            if (plan_.unchanged.at(step.entry))
                continue; // takes no step
            const RenameRequest& request = plan_.requests.at(step.entry);
            const std::optional<std::pair<QStringView, QStringView>> keys = keys_of(step);
            if (!keys || !independent.add(keys->first, keys->second))
                break;
            announced_.append({request.path, step.to});
        }
        if (announced_.size() > 1)
            steps_.announce(announced_);
    }

    // A step's paths as its folder's file system compares names: the
    // planner's keys; in the order given, where none were made, the paths
    // themselves for a rename in a folder that tells letter case apart,
    // spelt as folder and name join. Nothing for any other step, which is
    // then announced on its own.
    std::optional<std::pair<QStringView, QStringView>> keys_of(const RenameStep& step)
    {
        if (!plan_.new_keys.isEmpty())
            return std::pair {
                QStringView(plan_.old_keys.at(step.entry)), QStringView(plan_.new_keys.at(step.entry))};
        const QStringView folder = path_folder_view(step.from);
        if (folder != path_folder_view(step.to) || !joins_back(step.from) || !joins_back(step.to))
            return std::nullopt;
        if (folder != naming_folder_) {
            naming_folder_ = folder.toString();
            tells_case_apart_ = !steps_.ops().naming(naming_folder_).ignores_case;
        }
        if (!tells_case_apart_)
            return std::nullopt;
        return std::pair {QStringView(step.from), QStringView(step.to)};
    }

    void log(const QString& from, const QString& to, bool ok, const QString& message)
    {
        if (logger_)
            logger_->log_rename_operation(from, to, ok, message);
    }

    // Records a step done; its place in the batch.
    qsizetype done(const QString& from, const QString& to, const FileIdentity& left)
    {
        result_.batch.append({from, to});
        result_.left.append(left);
        if (folders_move_)
            moved_.insert(from, {to, result_.batch.size() - 1});
        log(from, to, true, SUCCESS_MESSAGE);
        return result_.batch.size() - 1;
    }

    // Frees an entry's target: its holder outside the batch into the trash.
    void run_trash(const RenameStep& step)
    {
        FileOps& ops = steps_.ops();
        QString slot;
        FileResult r = ops.claim_trash_slot(step.from, &slot);
        StepResult moved;
        if (r.ok()) {
            moved = steps_.take(Operation::Rename, step.from, slot, true);
            r = moved.done;
            if (!r.ok())
                ops.release_trash_slot(slot);
        }
        if (!r.ok()) {
            const RenameRequest& request = plan_.requests.at(step.entry);
            trash_failed_.insert(step.entry);
            ran_[step.entry] = true;
            result_.outcomes[step.entry]
                = failed(request.path, request.new_name, TRASH_FAILED_MESSAGE.arg(r.text));
            log(step.from, {}, false, TRASH_FAILED_MESSAGE.arg(r.text));
            return;
        }
        result_.batch.append({step.from, slot});
        result_.left.append(moved.left);
        log(step.from, slot, true, TRASHED_MESSAGE);
        trashed_.insert(step.entry, {step.from, slot, result_.batch.size() - 1});
    }

    // The entry's rename failed after its target went to the trash: it comes back.
    void untrash(qsizetype entry)
    {
        const auto it = trashed_.constFind(entry);
        if (it == trashed_.cend())
            return;
        const auto& [original, slot, at] = *it;
        if (steps_.take(Operation::Rename, slot, original, true).done.ok()) {
            steps_.ops().release_trash_slot(slot);
            log(slot, original, true, RESTORED_MESSAGE);
            // Its entry's own step came right after it and added nothing.
            result_.batch.remove(at);
            result_.left.remove(at);
        }
    }

    void run_step(const RenameStep& step)
    {
        if (step.kind == StepKind::ToTrash) {
            run_trash(step);
            return;
        }
        if (trash_failed_.contains(step.entry))
            return;
        const RenameRequest& request = plan_.requests.at(step.entry);
        ran_[step.entry] = true;
        if (step.kind == StepKind::Refused) {
            RenameOutcome outcome = refused(request, step, plan_.conflicts.value(step.entry), plan_.target);
            log(outcome.path, outcome.new_path, false, outcome.message);
            result_.outcomes[step.entry] = std::move(outcome);
            return;
        }
        EntryResult entry
            = rename_one(request, plan_.unchanged.at(step.entry), plan_.target, step.to, steps_);
        RenameOutcome& outcome = entry.outcome;
        if (outcome.status == RenameStatus::Success) {
            const qsizetype at = done(outcome.path, outcome.new_path, entry.left);
            if (folders_move_)
                step_of_entry_.insert(step.entry, at);
        } else {
            log(outcome.path, outcome.new_path, outcome.status != RenameStatus::Failed, outcome.message);
            untrash(step.entry);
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
        QList<FileIdentity> left;
        QString hop;
        qsizetype failed_step = -1;
        FileResult failure;
        for (qsizetype k = begin; k < end; ++k)
            ran_[steps.at(k).entry] = true;
        for (qsizetype k = begin; k < end; ++k) {
            const RenameStep& step = steps.at(k);
            const bool to_temporary = step.kind == StepKind::ToTemporary;
            const QString from = step.kind == StepKind::FromTemporary ? hop : step.from;
            QString to = step.to;
            StepResult r = steps_.take(Operation::Rename, from, to, to_temporary);
            // Someone took the temporary name since it was chosen.
            for (int n = 1; to_temporary && r.done.error == EEXIST && n < 100; ++n) {
                to = step.to + u'-' + QString::number(n);
                r = steps_.take(Operation::Rename, from, to, true);
            }
            if (!r.done.ok()) {
                failed_step = k;
                failure = r.done;
                break;
            }
            if (to_temporary)
                hop = to;
            performed.append({from, to});
            left.append(r.left);
            const qsizetype at = done(from, to, r.left);
            if (!to_temporary && folders_move_)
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
            if (steps_.take(Operation::Rename, to, from, true).done.ok()) {
                log(to, from, true, RESTORED_MESSAGE);
            } else {
                stays[k] = true;
                stranded.prepend(to);
            }
        }
        result_.batch.resize(batch_start);
        result_.left.resize(batch_start);
        for (const auto& [from, to] : performed)
            moved_.remove(from);
        for (qsizetype k = 0; k < performed.size(); ++k) {
            if (!stays.at(k))
                continue;
            result_.batch.append(performed.at(k));
            result_.left.append(left.at(k));
            moved_.insert(performed.at(k).first, {performed.at(k).second, result_.batch.size() - 1});
        }
        for (qsizetype k = begin; k < end; ++k)
            step_of_entry_.remove(steps.at(k).entry);
        const QString stranded_names = stranded.join(u", "_s);
        const qsizetype failed_entry = steps.at(failed_step).entry;
        for (qsizetype k = begin; k < end; ++k) {
            const RenameStep& step = steps.at(k);
            if (step.kind == StepKind::ToTemporary)
                continue;
            const RenameRequest& request = plan_.requests.at(step.entry);
            const QString& why = step.entry == failed_entry ? failure.text : CYCLE_FAILED_MESSAGE;
            const QString text = stranded.isEmpty() ? why : STRANDED_MESSAGE.arg(why, stranded_names);
            result_.outcomes[step.entry] = failed(request.path, request.new_name, text);
            log(request.path, {}, false, text);
        }
    }

    // Whether a step moves a folder above a new path; with an outcome hook,
    // for each entry the number of plan steps after which its outcome is
    // final: its own step, or a later one that moves a folder above its new
    // path.
    void find_when_final()
    {
        const QList<RenameStep>& steps = plan_.steps;
        final_after_.fill(0, plan_.requests.size());
        // The folders above the new paths, each once: only a step from one
        // of them can move what another step puts there.
        QSet<QStringView> folders_above;
        QStringView last_folder;
        for (const RenameStep& step : steps) {
            const QStringView folder = path_folder_view(step.to);
            if (folder == last_folder)
                continue;
            last_folder = folder;
            for (QStringView f = folder; f.size() > 1 && !folders_above.contains(f); f = path_folder_view(f))
                folders_above.insert(f);
        }
        QHash<QStringView, qsizetype> moves; // a step's from: the last step from there
        for (qsizetype k = 0; k < steps.size(); ++k) {
            const RenameStep& step = steps.at(k);
            if (step.kind != StepKind::Refused && step.kind != StepKind::ToTrash
                && folders_above.contains(step.from))
                moves.insert(step.from, k);
        }
        folders_move_ = !moves.isEmpty();
        if (!hooks_.on_outcome)
            return; // every outcome is handed on at the end
        // Per folder of a new path: the last step that moves it or a folder above it.
        QHash<QStringView, qsizetype> last_move_above;
        for (qsizetype k = 0; k < steps.size(); ++k) {
            const RenameStep& step = steps.at(k);
            const QStringView to = step.to;
            const qsizetype cut = to.lastIndexOf(u'/');
            qsizetype last = k;
            if (cut > 0) {
                auto above = last_move_above.find(to.first(cut));
                if (above == last_move_above.end()) {
                    qsizetype found = -1;
                    for (qsizetype c = cut; c > 0; c = to.lastIndexOf(u'/', c - 1)) {
                        const auto folder = moves.constFind(to.first(c));
                        if (folder != moves.cend())
                            found = std::max(found, *folder);
                    }
                    above = last_move_above.insert(to.first(cut), found);
                }
                last = std::max(last, *above);
            }
            final_after_[step.entry] = std::max(final_after_.at(step.entry), last + 1);
        }
    }

    // Hands on the outcomes that are final once `steps_done` steps ran, in
    // entry order; at the end every entry that ran.
    void report_up_to(qsizetype steps_done)
    {
        const bool at_end = steps_done >= plan_.steps.size() || result_.stopped;
        if (!at_end && !hooks_.on_outcome)
            return;
        while (reported_ < ran_.size() && (at_end || final_after_.at(reported_) <= steps_done)) {
            const qsizetype entry = reported_++;
            if (!ran_.at(entry))
                continue;
            follow_moved_folders(entry);
            if (hooks_.on_outcome)
                hooks_.on_outcome(entry, result_.outcomes.at(entry));
        }
    }

    // An entry inside a folder that moved later in the batch is now under
    // the folder's new path.
    void follow_moved_folders(qsizetype entry)
    {
        if (!folders_move_)
            return;
        const auto step = step_of_entry_.constFind(entry);
        if (step == step_of_entry_.cend())
            return;
        RenameOutcome& outcome = result_.outcomes[entry];
        qsizetype when = *step;
        for (qsizetype cut = outcome.new_path.lastIndexOf(u'/'); cut > 0;
             cut = outcome.new_path.lastIndexOf(u'/', cut - 1)) {
            const auto folder = moved_.constFind(outcome.new_path.left(cut));
            if (folder == moved_.cend() || folder->second <= when)
                continue;
            outcome.new_path = folder->first + outcome.new_path.mid(cut);
            when = folder->second;
            cut = folder->first.size();
        }
    }

    const RenamePlan& plan_;
    StepRecorder steps_;
    RenameToolLogger* logger_;
    const BatchHooks& hooks_;
    RenameBatchResult result_;
    QHash<qsizetype, qsizetype> step_of_entry_; // entry: its step's place in the batch
    QHash<QString, std::pair<QString, qsizetype>> moved_; // old path: new path, place in the batch
    QList<bool> ran_; // per entry: its step was taken (or refused)
    QList<std::pair<QString, QString>> announced_; // see announce_from
    // The last folder keys_of asked about, and its answer.
    QString naming_folder_;
    bool tells_case_apart_ = false;
    // Entries whose target's holder went to the trash: its path, its place
    // there and the trash step's place in the batch.
    struct Trashed {
        QString original;
        QString slot;
        qsizetype at = 0;
    };
    QHash<qsizetype, Trashed> trashed_;
    QSet<qsizetype> trash_failed_;
    QList<qsizetype> final_after_; // per entry, see find_when_final
    // Some step moves a folder above a new path: entries inside it follow.
    bool folders_move_ = false;
    qsizetype reported_ = 0;
};

} // namespace

QList<RenameEntry> rename_entries(const RenameEngine& engine, const QStringList& paths)
{
    const NumberingIndexes indexes = engine.numbering_indexes(paths);
    QList<RenameEntry> entries;
    entries.reserve(paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i)
        entries.append({paths.at(i), indexes.of(i)});
    return entries;
}

QList<RenameRequest> name_requests(
    const NewNameFunction& new_name_of, const QList<RenameEntry>& entries, const std::atomic<bool>* stop)
{
    QList<RenameRequest> requests;
    requests.reserve(entries.size());
    for (const RenameEntry& entry : entries) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        requests.append({entry.path, new_name_of(entry.path, entry.index)});
    }
    return requests;
}

QList<RenameRequest> name_requests(RenameEngine& engine, const QList<RenameEntry>& entries)
{
    engine.reset_counter();
    return name_requests(
        [&engine](const QString& path, qint64 index) { return engine.preview_rename(path, index); }, entries);
}

NewNameFunction new_names_of(RenameEngine& engine, const QHash<QString, QString>& manual_names)
{
    engine.reset_counter();
    return [&engine, &manual_names](const QString& path, qint64 index) {
        const auto manual = manual_names.constFind(path);
        return manual != manual_names.cend() ? *manual : engine.preview_rename(path, index);
    };
}

QList<RenameRequest> name_requests(RenameEngine& engine, const QList<RenameEntry>& entries,
    const QHash<QString, QString>& manual_names, const std::atomic<bool>* stop)
{
    return name_requests(new_names_of(engine, manual_names), entries, stop);
}

RenameBatchResult run_rename_plan(
    const RenamePlan& plan, FileOps& ops, RenameToolLogger* logger, const BatchHooks& hooks)
{
    return PlanRun(plan, ops, logger, hooks).run();
}

RenameBatchResult run_rename_batch(RenameEngine& engine, const QList<RenameEntry>& entries,
    const RenameTarget& target, FileOps& ops, RenameToolLogger* logger, RenameOrder order,
    const BatchHooks& hooks)
{
    return run_rename_plan(
        plan_batch(name_requests(engine, entries), target, order, ops), ops, logger, hooks);
}

RenameBatchResult run_rename_batch(const NewNameFunction& new_name_of, const QList<RenameEntry>& entries,
    const RenameTarget& target, FileOps& ops, RenameToolLogger* logger, RenameOrder order,
    const BatchHooks& hooks)
{
    return run_rename_plan(
        plan_batch(name_requests(new_name_of, entries), target, order, ops), ops, logger, hooks);
}

UndoResult undo_batch(const RenameBatch& batch, FileOps& ops, const QList<FileIdentity>& left,
    BatchJournal* journal, const UndoProgress& progress)
{
    UndoResult result;
    StepRecorder steps(ops, journal);
    JournalEnd end;
    for (qsizetype i = batch.size() - 1; i >= 0; --i) {
        if (progress.stop && progress.stop->load()) {
            end.stopped = true;
            result.unreached = i + 1;
            break;
        }
        if (progress.on_entry)
            progress.on_entry(batch.size() - 1 - i, batch[i].second);
        const QString& old_path = batch[i].first;
        const QString& new_path = batch[i].second;
        const FileIdentity now = ops.identity(new_path);
        if (!now.exists())
            continue;
        if (i < left.size() && left[i].exists() && now != left[i]) {
            result.replaced.append(new_path);
            continue;
        }
        // On a system that ignores case the old spelling still "exists" as
        // the entry itself; such an entry is restored like any other.
        const bool old_taken = ops.exists(old_path);
        const bool case_only
            = old_taken && differs_only_in_case(old_path, new_path) && ops.same_file(old_path, new_path);
        if (old_taken && !case_only)
            continue;
        const StepResult step
            = steps.take(case_only ? Operation::CaseOnly : Operation::Move, new_path, old_path);
        if (step.done.ok()) {
            ++result.restored;
            ++end.success;
            ops.release_trash_slot(new_path); // back from the trash: its info file goes
            if (progress.on_restored)
                progress.on_restored(i);
            continue;
        }
        result.failures.append({new_path, step.done.text});
        ++end.failure;
        if (step.unrecorded) {
            end.stopped = true;
            break;
        }
    }
    if (journal)
        journal->end(end);
    return result;
}

} // namespace quorlin
