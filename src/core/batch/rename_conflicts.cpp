#include "core/batch/rename_conflicts.h"

#include "core/batch/key_index.h"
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

// The names asked about in one folder and, once it is listed, which of them
// it holds.
struct AskedNames {
    QList<QString> names; // as the folder compares them once listed
    std::optional<KeyIndex> index;
    QList<bool> met;
    bool readable = false;

    auto name_of() const
    {
        return [this](qsizetype k) -> const QString& { return names.at(k); };
    }
};

// Whether a target is taken on disk: one lstat each, or, in a folder with
// many targets to ask about, one pass over the folder's names that keeps
// only which of those targets it met (a name that does not exist costs the
// file system a directory search per lstat).
class TakenNames {
public:
    static constexpr int LIST_FROM = 256;

    TakenNames(FileOps& ops, PathKeys& keys)
        : ops_(ops)
        , keys_(keys)
    {
    }
    // `name` in `folder` may be asked about.
    void expect(const QString& folder, const QString& name) { asked_[folder].names.append(name); }
    bool taken(const QString& folder, const QString& name, const QString& path)
    {
        const auto it = asked_.find(folder);
        if (it == asked_.end() || it->names.size() < LIST_FROM)
            return ops_.exists(path);
        AskedNames& asked = *it;
        if (!asked.index)
            list(folder, asked);
        const qsizetype k = asked.index->find(comparable_name(name, keys_.naming(folder)), asked.name_of());
        return asked.readable && k >= 0 ? asked.met.at(k) : ops_.exists(path);
    }

private:
    void list(const QString& folder, AskedNames& asked)
    {
        const FolderNaming& naming = keys_.naming(folder);
        const qsizetype count = asked.names.size();
        asked.index.emplace(count);
        for (qsizetype k = 0; k < count; ++k) {
            asked.names[k] = comparable_name(asked.names.at(k), naming);
            asked.index->put(k, asked.names.at(k), asked.name_of());
        }
        asked.met = QList<bool>(count, false);
        asked.readable = ops_.each_name(folder, [&](const QString& name) {
            const qsizetype k = asked.index->find(comparable_name(name, naming), asked.name_of());
            if (k >= 0)
                asked.met[k] = true;
        });
    }

    FileOps& ops_;
    PathKeys& keys_;
    QHash<QString, AskedNames> asked_;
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
    // Which entry holds a name now, and which is to hold it.
    KeyIndex old_owner(n);
    const auto old_key = [&](qsizetype j) -> const QString& { return old_keys.at(j); };
    KeyIndex new_owner(n);
    const auto new_key = [&](qsizetype j) -> const QString& {
        return paths.unchanged.at(j) ? old_keys.at(j) : new_keys.at(j);
    };

    for (qsizetype i = 0; i < n && !stopped(); ++i) {
        const RenameRequest& r = requests.at(i);
        const QString& old_folder = paths.folders.at(i);
        old_keys[i] = keys.key(old_folder, r.path);
        old_owner.put(i, old_keys.at(i), old_key);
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
    for (qsizetype i = 0; i < n; ++i) {
        if (paths.unchanged.at(i))
            new_owner.put(i, old_keys.at(i), new_key);
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (!moving.at(i))
            continue;
        const qsizetype owner = new_owner.find(new_keys.at(i), new_key);
        if (owner < 0) {
            new_owner.put(i, new_keys.at(i), new_key);
        } else {
            moving[i] = false;
            conflicts[i] = held_by(ConflictKind::Duplicate, owner, requests.at(owner).path);
        }
    }

    // An entry that stays blocks whoever was to get its name, which then
    // stays too: re-checked until nothing changes.
    const auto stay = [&](qsizetype i, Conflict conflict, QList<qsizetype>& again) {
        moving[i] = false;
        conflicts[i] = std::move(conflict);
        const qsizetype taker = new_owner.find(old_keys.at(i), new_key);
        if (taker >= 0 && taker != i && moving.at(taker))
            again.append(taker);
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
        const qsizetype taker = new_owner.find(old_keys.at(i), new_key);
        return taker >= 0 && taker != i;
    };
    TakenNames taken(ops, keys);
    for (qsizetype i = 0; i < n; ++i) {
        if (moving.at(i) && old_owner.find(new_keys.at(i), old_key) < 0 && looked_for(i))
            taken.expect(
                target.folder.isEmpty() ? paths.folders.at(i) : target.folder, requests.at(i).new_name);
    }
    // Entries in order; one blocked by an entry that stays is checked
    // again before the next.
    QList<qsizetype> again;
    const auto check = [&](qsizetype i) {
        if (!moving.at(i))
            return;
        const qsizetype holder = old_owner.find(new_keys.at(i), old_key);
        if (holder >= 0 && holder != i) {
            if (!moving.at(holder) || target.copy) {
                const ConflictKind kind
                    = paths.unchanged.at(holder) ? ConflictKind::Duplicate : ConflictKind::Exists;
                stay(i, held_by(kind, holder, requests.at(holder).path), again);
            }
            return;
        }
        const QString& old_path = requests.at(i).path;
        const QString& path = paths.targets.at(i);
        // Its own name in another spelling is free where the folder ignores
        // case, unless the entry is to stay there as well.
        if (holder >= 0) {
            if (target.copy || path == old_path)
                stay(i, held_by(ConflictKind::Exists, -1, path), again);
            return;
        }
        const QString& folder = target.folder.isEmpty() ? paths.folders.at(i) : target.folder;
        if (!looked_for(i) || !taken.taken(folder, requests.at(i).new_name, path))
            return;
        if (!target.copy && differs_only_in_case(path, old_path) && ops.same_file(path, old_path))
            return;
        if (held == HeldName::ToTrash && !holds_batch_entries(path))
            conflicts[i].to_trash = path;
        else
            stay(i, held_by(ConflictKind::Exists, -1, path), again);
    };
    for (qsizetype i = 0; i < n && !stopped(); ++i) {
        check(i);
        while (!again.isEmpty() && !stopped())
            check(again.takeLast());
    }
    return conflicts;
}

qsizetype count_conflicts(const QList<Conflict>& conflicts)
{
    return std::count_if(conflicts.cbegin(), conflicts.cend(), [](const Conflict& c) { return c.any(); });
}

} // namespace quorlin
