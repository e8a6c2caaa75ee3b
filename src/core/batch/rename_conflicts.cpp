#include "core/batch/rename_conflicts.h"

#include "core/batch/rename_executor.h"
#include "core/engine/rename_engine.h"
#include "core/fs/file_ops.h"
#include "core/fs/file_status.h"
#include "core/fs/folder_naming.h"
#include "core/fs/paths.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace quorlin {

namespace {

// Paths as their folders' file systems compare them, folder naming read once
// per folder.
class PathKeys {
public:
    explicit PathKeys(FileOps& ops)
        : ops_(ops)
    {
    }
    const FolderNaming& naming(const QString& folder)
    {
        // Entries come folder by folder: the last one asked is the likely one.
        if (last_ != namings_.cend() && last_.key() == folder)
            return *last_;
        last_ = namings_.constFind(folder);
        if (last_ == namings_.cend())
            last_ = namings_.insert(folder, ops_.naming(folder));
        return *last_;
    }
    // `path` in `folder` as the folder's file system compares names.
    QString key(const QString& folder, const QString& path)
    {
        if (naming(folder).ignores_case)
            return join_path(folder, path_file_name(path).toCaseFolded());
        return joins_back(path) ? path : join_path(folder, path_file_name(path));
    }

private:
    FileOps& ops_;
    QHash<QString, FolderNaming> namings_;
    QHash<QString, FolderNaming>::const_iterator last_ = namings_.cend();
};

// A conflict with what holds the name: `entry`, its entry in the batch, or -1.
Conflict held_by(ConflictKind kind, qsizetype entry, const QString& path)
{
    Conflict conflict;
    conflict.kind = kind;
    conflict.with_entry = entry;
    conflict.with_path = path;
    return conflict;
}

// Whether a target is taken on disk: one lstat each, or, in a folder with
// many targets to ask about, one listing of the folder (a name that does not
// exist costs the file system a directory search per lstat).
class TakenNames {
public:
    static constexpr int LIST_FROM = 256;

    TakenNames(FileOps& ops, PathKeys& keys)
        : ops_(ops)
        , keys_(keys)
    {
    }
    void expect(const QString& folder) { ++expected_[folder]; }
    bool taken(const QString& folder, const QString& name, const QString& path)
    {
        if (expected_.value(folder) < LIST_FROM)
            return ops_.exists(path);
        auto it = listed_.find(folder);
        if (it == listed_.end()) {
            std::optional<QSet<QString>> names;
            if (const std::optional<QStringList> found = ops_.names_in(folder)) {
                const FolderNaming& naming = keys_.naming(folder);
                names.emplace();
                names->reserve(found->size());
                for (const QString& n : *found)
                    names->insert(comparable_name(n, naming));
            }
            it = listed_.insert(folder, std::move(names));
        }
        return *it ? (*it)->contains(comparable_name(name, keys_.naming(folder))) : ops_.exists(path);
    }

private:
    FileOps& ops_;
    PathKeys& keys_;
    QHash<QString, qsizetype> expected_;
    QHash<QString, std::optional<QSet<QString>>> listed_;
};

} // namespace

QString target_path_of(const RenameRequest& request, const RenameTarget& target)
{
    return join_path(target.folder.isEmpty() ? path_folder(request.path) : target.folder, request.new_name);
}

bool is_unchanged(const RenameRequest& request, const RenameTarget& target)
{
    // Most new names differ in their last characters: compared from the end.
    const QString& name = request.new_name;
    const QString& path = request.path;
    if (!target.folder.isEmpty() || !path.endsWith(name))
        return false;
    const PathSyntax& syntax = platform::path_syntax();
    const qsizetype before = path.size() - name.size() - 1;
    return (before < 0 || syntax.is_separator(path.at(before).unicode())) && !syntax.contains_separator(name);
}

BatchPaths batch_paths(const QList<RenameRequest>& requests, const RenameTarget& target)
{
    BatchPaths paths;
    const qsizetype n = requests.size();
    paths.folders.resize(n);
    paths.targets.resize(n);
    paths.unchanged.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        const RenameRequest& r = requests.at(i);
        const QStringView folder = path_folder_view(r.path);
        // Entries of one folder share its text.
        paths.folders[i]
            = i > 0 && folder == paths.folders.at(i - 1) ? paths.folders.at(i - 1) : folder.toString();
        paths.unchanged[i] = is_unchanged(r, target);
        paths.targets[i] = paths.unchanged.at(i) && joins_back(r.path)
            ? r.path
            : join_path(target.folder.isEmpty() ? paths.folders.at(i) : target.folder, r.new_name);
    }
    return paths;
}

QSet<QString> folders_above(const QList<QString>& folders)
{
    QSet<QString> above;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (i > 0 && folders.at(i) == folders.at(i - 1))
            continue;
        for (QString folder = folders.at(i); folder.size() > 1 && !above.contains(folder);
             folder = path_folder(folder))
            above.insert(folder);
    }
    return above;
}

QList<Conflict> find_conflicts(
    const QList<RenameRequest>& requests, const RenameTarget& target, FileOps& ops, HeldName held)
{
    BatchPaths paths = batch_paths(requests, target);
    return find_conflicts(requests, paths, target, ops, held);
}

QList<Conflict> find_conflicts(const QList<RenameRequest>& requests, BatchPaths& paths,
    const RenameTarget& target, FileOps& ops, HeldName held, DiskLook look, const std::atomic<bool>* stop)
{
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    const qsizetype n = requests.size();
    QList<Conflict> conflicts(n);
    PathKeys keys(ops);
    QList<QString>& old_keys = paths.old_keys;
    QList<QString>& new_keys = paths.new_keys;
    old_keys = QList<QString>(n);
    new_keys = QList<QString>(n);
    QList<bool> moving(n, false);
    QHash<QString, qsizetype> old_owner;
    old_owner.reserve(n);

    for (qsizetype i = 0; i < n && !stopped(); ++i) {
        const RenameRequest& r = requests.at(i);
        const QString& old_folder = paths.folders.at(i);
        old_keys[i] = keys.key(old_folder, r.path);
        old_owner.insert(old_keys.at(i), i);
        if (paths.unchanged.at(i))
            continue;
        const QString& new_folder = target.folder.isEmpty() ? old_folder : target.folder;
        if (r.new_name.isEmpty() || unusable_rename(r.path, r.new_name, target.folder)) {
            conflicts[i].kind = ConflictKind::Invalid;
            continue;
        }
        // Three bytes at most for each UTF-16 unit: only a long name needs counting.
        const int name_max = keys.naming(new_folder).name_max;
        if (r.new_name.size() * 3 > name_max && r.new_name.toUtf8().size() > name_max) {
            conflicts[i].kind = ConflictKind::TooLong;
            continue;
        }
        new_keys[i] = keys.key(new_folder, paths.targets.at(i));
        moving[i] = true;
    }

    if (stopped())
        return conflicts;

    // A name several entries would get: an entry that keeps it holds it,
    // else the first entry that gets it.
    QHash<QString, qsizetype> new_owner;
    new_owner.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (paths.unchanged.at(i))
            new_owner.insert(old_keys.at(i), i);
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (!moving.at(i))
            continue;
        const auto it = new_owner.constFind(new_keys.at(i));
        if (it == new_owner.cend()) {
            new_owner.insert(new_keys.at(i), i);
        } else {
            moving[i] = false;
            conflicts[i] = held_by(ConflictKind::Duplicate, *it, requests.at(*it).path);
        }
    }

    // An entry that stays blocks whoever was to get its name, which then
    // stays too: re-checked until nothing changes.
    const auto stay = [&](qsizetype i, Conflict conflict, QList<qsizetype>& again) {
        moving[i] = false;
        conflicts[i] = std::move(conflict);
        const auto it = new_owner.constFind(old_keys.at(i));
        if (it != new_owner.cend() && *it != i && moving.at(*it))
            again.append(*it);
    };
    // A held folder with entries of the batch inside never goes to the trash.
    QSet<QString> batch_folders;
    const auto holds_batch_entries = [&](const QString& path) {
        if (batch_folders.isEmpty())
            batch_folders = folders_above(paths.folders);
        return batch_folders.contains(path);
    };
    const bool chains_only
        = look == DiskLook::Chains && held == HeldName::Conflict && target.folder.isEmpty() && !target.copy;
    const auto looked_for = [&](qsizetype i) {
        if (!chains_only)
            return true;
        const auto taker = new_owner.constFind(old_keys.at(i));
        return taker != new_owner.cend() && *taker != i;
    };
    TakenNames taken(ops, keys);
    for (qsizetype i = 0; i < n; ++i) {
        if (moving.at(i) && !old_owner.contains(new_keys.at(i)) && looked_for(i))
            taken.expect(target.folder.isEmpty() ? paths.folders.at(i) : target.folder);
    }
    QList<qsizetype> pending;
    for (qsizetype i = n - 1; i >= 0; --i)
        pending.append(i);
    while (!pending.isEmpty() && !stopped()) {
        const qsizetype i = pending.takeLast();
        if (!moving.at(i))
            continue;
        const auto holder = old_owner.constFind(new_keys.at(i));
        if (holder != old_owner.cend() && *holder != i) {
            const qsizetype j = *holder;
            if (!moving.at(j) || target.copy) {
                const ConflictKind kind
                    = paths.unchanged.at(j) ? ConflictKind::Duplicate : ConflictKind::Exists;
                stay(i, held_by(kind, j, requests.at(j).path), pending);
            }
            continue;
        }
        const QString& old_path = requests.at(i).path;
        const QString& path = paths.targets.at(i);
        // Its own name in another spelling is free where the folder ignores
        // case, unless the entry is to stay there as well.
        if (holder != old_owner.cend()) {
            if (target.copy || path == old_path)
                stay(i, held_by(ConflictKind::Exists, -1, path), pending);
            continue;
        }
        const QString& folder = target.folder.isEmpty() ? paths.folders.at(i) : target.folder;
        if (!looked_for(i) || !taken.taken(folder, requests.at(i).new_name, path))
            continue;
        if (!target.copy && differs_only_in_case(path, old_path) && ops.same_file(path, old_path))
            continue;
        if (held == HeldName::ToTrash && !holds_batch_entries(path))
            conflicts[i].to_trash = path;
        else
            stay(i, held_by(ConflictKind::Exists, -1, path), pending);
    }
    return conflicts;
}

qsizetype count_conflicts(const QList<Conflict>& conflicts)
{
    return std::count_if(conflicts.cbegin(), conflicts.cend(), [](const Conflict& c) { return c.any(); });
}

} // namespace quorlin
