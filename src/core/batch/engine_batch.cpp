#include "core/base/core_messages.h"
#include "core/batch/rename_executor.h"
#include "core/engine/rename_engine.h"
#include "core/fs/file_ops.h"
#include "core/fs/paths.h"

#include <cerrno>

using namespace Qt::StringLiterals;

namespace quorlin {

QList<BatchRenameResult> RenameEngine::execute_rename(const QStringList& files)
{
    reset_counter();
    const NumberingIndexes indexes = numbering_indexes(files);
    SystemFileOps ops;
    QList<BatchRenameResult> results;
    results.reserve(files.size());
    for (qsizetype p = 0; p < files.size(); ++p) {
        const QString& path = files.at(p);
        const QString new_name = preview_rename(path, indexes.of(p));
        const QString folder = path.left(path.size() - file_name_of(path).size());
        const QString new_path = folder + new_name;
        if (new_path == path) {
            results.append({path, new_path, true, core_text(CoreText::NoChangeNeeded)});
            continue;
        }
        if (const std::optional<QString> unusable = unusable_rename(path, new_name, {})) {
            results.append({path, {}, false, *unusable});
            continue;
        }
        if (ops.exists(new_path)) {
            results.append({path, new_path, false, core_text(CoreText::TargetExists)});
            continue;
        }
        const FileResult done = ops.rename_no_replace(path, new_path);
        if (done.error == EEXIST)
            results.append({path, new_path, false, core_text(CoreText::TargetExists)});
        else if (done.ok())
            results.append({path, new_path, true, core_text(CoreText::Success)});
        else
            results.append({path, {}, false, done.text});
    }
    return results;
}

} // namespace quorlin
