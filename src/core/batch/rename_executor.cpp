#include "core/batch/rename_executor.h"

#include "core/base/platform.h"
#include "core/engine/rename_engine.h"
#include "core/fs/file_ops.h"
#include "core/fs/file_status.h"
#include "core/records/logger.h"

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

QString folder_of(const QString& path)
{
    const qsizetype cut = platform::path_syntax().last_separator(path);
    return cut <= 0 ? path.left(cut + 1) : path.left(cut);
}

bool differs_only_in_case(const QString& a, const QString& b)
{
    return a != b && a.toLower() == b.toLower();
}

RenameOutcome failed(const QString& path, const QString& new_name, const QString& error)
{
    return {path, {}, new_name, RenameStatus::Failed, FAILED_MARK + error, error};
}

RenameOutcome rename_one(
    const NewNameFunction& new_name_of, const RenameEntry& entry, const RenameTarget& target, FileOps& ops)
{
    const QString& path = entry.path;
    const QString new_name = new_name_of(path, entry.index);
    const bool relocating = !target.folder.isEmpty();
    if (!relocating && new_name == file_name_of(path))
        return {path, path, new_name, RenameStatus::Unchanged, UNCHANGED_STATUS, UNCHANGED_MESSAGE};

    if (const std::optional<QString> unusable = unusable_rename(path, new_name, target.folder))
        return failed(path, new_name, *unusable);

    const QString folder = relocating ? target.folder : folder_of(path);
    if (relocating) {
        const FileResult made = ops.make_path(folder);
        if (!made.ok())
            return {path, {}, new_name, RenameStatus::Failed, MKDIR_STATUS, MKDIR_MESSAGE + made.text};
    }
    const QString target_path = join_path(folder, new_name);
    const RenameOutcome taken {
        path, target_path, new_name, RenameStatus::Failed, EXISTS_STATUS, EXISTS_MESSAGE};

    // Case-only needs the two-step rename only where the system finds the
    // entry itself under the new spelling; another entry holding that name
    // (case-sensitive systems) is a clash, and a free name takes a plain rename.
    const bool target_exists = ops.exists(target_path);
    const bool case_only = target_exists && !target.copy && differs_only_in_case(target_path, path)
        && ops.same_file(target_path, path);
    if (target_exists && !case_only)
        return taken;

    FileResult done;
    if (target.copy)
        done = ops.copy_no_replace(path, target_path);
    else if (case_only)
        done = rename_case_only(ops, path, target_path);
    else if (relocating)
        done = ops.move_no_replace(path, target_path);
    else
        done = ops.rename_no_replace(path, target_path);

    if (done.error == EEXIST)
        return taken; // appeared after the check
    if (!done.ok())
        return failed(path, new_name, done.text);
    return {path, target_path, new_name, RenameStatus::Success, SUCCESS_STATUS, SUCCESS_MESSAGE};
}

} // namespace

RenameBatchResult run_rename_batch(RenameEngine& engine, const QList<RenameEntry>& entries,
    const RenameTarget& target, FileOps& ops, RenameToolLogger* logger)
{
    engine.reset_counter();
    const auto new_name_of
        = [&engine](const QString& path, qint64 index) { return engine.preview_rename(path, index); };
    return run_rename_batch(new_name_of, entries, target, ops, logger);
}

RenameBatchResult run_rename_batch(const NewNameFunction& new_name_of, const QList<RenameEntry>& entries,
    const RenameTarget& target, FileOps& ops, RenameToolLogger* logger)
{
    RenameBatchResult result;
    result.outcomes.reserve(entries.size());
    if (logger)
        logger->log_batch_start(entries.size());
    for (const RenameEntry& entry : entries) {
        RenameOutcome outcome = rename_one(new_name_of, entry, target, ops);
        if (outcome.status == RenameStatus::Success) {
            ++result.success;
            result.batch.append({outcome.path, outcome.new_path});
        } else if (outcome.status == RenameStatus::Failed) {
            ++result.failure;
        }
        if (logger)
            logger->log_rename_operation(
                outcome.path, outcome.new_path, outcome.status != RenameStatus::Failed, outcome.message);
        result.outcomes.append(std::move(outcome));
    }
    if (logger)
        logger->log_batch_end(result.success, result.failure);
    return result;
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
