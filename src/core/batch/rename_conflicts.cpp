#include "core/batch/rename_conflicts.h"

#include "core/batch/key_index.h"
#include "core/batch/rename_executor.h"
#include "core/fs/file_ops.h"
#include "core/fs/file_status.h"
#include "core/fs/folder_naming.h"
#include "core/fs/paths.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace quorlin {

namespace {

// A folder as join_path takes it: one separator at its end is left out.
QStringView without_end_separator(QStringView folder)
{
    return folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

// A name as its folder's file system compares it, and that folder: the text
// join_path gives the two, compared and hashed part by part, so that no
// entry needs the text made. A name never holds a separator, so two keys
// are the same text exactly when both parts are.
struct NameKey {
    QStringView folder; // without_end_separator
    QStringView name;
    // The text `name` views where it is not part of an entry's path.
    QString held;

    bool operator==(const NameKey& other) const { return name == other.name && folder == other.folder; }

    // The key's text: `whole` where it spells it, shared, else made.
    QString text(const QString& whole) const
    {
        const QStringView spelled = whole;
        if (spelled.size() == folder.size() + 1 + name.size() && spelled.endsWith(name)
            && spelled.at(folder.size()) == u'/' && spelled.startsWith(folder))
            return whole;
        return folder + u'/' + name;
    }
};

// A folder that targets are looked for in: one lstat each, or, with many
// to look for, one pass over its names that marks the entries whose targets
// it holds (a name that does not exist costs the file system a directory
// search per lstat).
struct LookedFolder {
    static constexpr qsizetype LIST_FROM = 256;

    qsizetype asked = 0;
    bool listed = false;
    bool readable = false;
};

// The conflict check over a batch's entries. Per entry it keeps two hashes,
// a few flags and its conflict; a key is made again from the entry where
// two hashes agree.
class ConflictCheck {
public:
    ConflictCheck(const BatchEntries& entries, const RenameTarget& target, FileOps& ops, KeyHash hash)
        : entries_(entries)
        , target_(target)
        , ops_(ops)
        , hash_(hash)
        , old_owner_(entries.size())
        , new_owner_(entries.size())
    {
        folder_hash_ = hash_(hashed_folder_, 0);
        if (!target.folder.isEmpty())
            target_naming_ = naming(target.folder);
    }

    std::vector<EntryConflict> run(HeldName held, DiskLook look, const std::atomic<bool>* stop);

    // Entry `i`'s path as its folder compares names.
    QString old_key_text(qsizetype i) { return old_key(i).text(entries_.path(i)); }
    // Where a moving entry `i` goes (`target_path`), likewise; empty for an
    // entry that stays or whose new name is not usable.
    QString new_key_text(qsizetype i, const QString& target_path)
    {
        return keys_[i].named ? new_key(i).text(target_path) : QString();
    }

private:
    // Which entry holds a name now (Old), and which is to hold it (New).
    enum class Side { Old, New };
    struct EntryKeys {
        quint32 old_hash = 0;
        quint32 new_hash = 0; // the old one for an entry that stays
        bool unchanged : 1 = false;
        bool named : 1 = false; // its new name is usable: it has a new key
        bool moving : 1 = false;
        bool asked : 1 = false; // its target is looked for on disk
        bool met : 1 = false; // and its folder's listing holds it
    };

    FolderNaming naming(QStringView folder)
    {
        // Entries come folder by folder: the last one asked is the likely one.
        if (last_naming_ != namings_.cend() && last_naming_.key() == folder)
            return *last_naming_;
        const QString text = folder.toString();
        last_naming_ = namings_.constFind(text);
        if (last_naming_ == namings_.cend())
            last_naming_ = namings_.insert(text, ops_.naming(text));
        return *last_naming_;
    }
    static NameKey key_in(const FolderNaming& naming, QStringView folder, QStringView name, QString held = {})
    {
        NameKey key {without_end_separator(folder), name, std::move(held)};
        if (naming.ignores_case) {
            key.held = name.toString().toCaseFolded();
            key.name = key.held;
        }
        return key;
    }
    NameKey old_key(qsizetype i)
    {
        const QString& path = entries_.path(i);
        const QStringView folder = path_folder_view(path);
        return key_in(naming(folder), folder, path_file_name_view(path));
    }
    NameKey new_key(qsizetype i, QString name)
    {
        const QStringView text = name;
        if (!target_.folder.isEmpty())
            return key_in(target_naming_, target_.folder, text, std::move(name));
        const QStringView folder = path_folder_view(entries_.path(i));
        return key_in(naming(folder), folder, text, std::move(name));
    }
    NameKey new_key(qsizetype i) { return new_key(i, entries_.new_name(i)); }
    NameKey key_of(qsizetype j, Side side)
    {
        return side == Side::Old || keys_[j].unchanged ? old_key(j) : new_key(j);
    }
    quint32 hash_of(qsizetype j, Side side) const
    {
        return side == Side::Old ? keys_[j].old_hash : keys_[j].new_hash;
    }
    quint32 hash(const NameKey& key)
    {
        if (key.folder != hashed_folder_) {
            hashed_folder_ = key.folder;
            folder_hash_ = hash_(key.folder, 0);
        }
        return quint32(hash_(key.name, folder_hash_));
    }
    KeyIndex& index(Side side) { return side == Side::Old ? old_owner_ : new_owner_; }
    // Whether an entry holds `side`'s key of hash `h`; `make_key` makes the
    // key looked for, only once two hashes agree.
    template <typename MakeKey> auto holds(Side side, quint32 h, MakeKey make_key)
    {
        return [this, side, h, make_key, key = std::optional<NameKey>()](qsizetype j) mutable {
            if (hash_of(j, side) != h)
                return false;
            if (!key)
                key = make_key();
            return key_of(j, side) == *key;
        };
    }
    // The entry whose `side` key is entry i's key of `of`, or -1.
    qsizetype holder(Side side, qsizetype i, Side of)
    {
        const quint32 h = hash_of(i, of);
        return index(side).find(h, holds(side, h, [this, i, of] { return key_of(i, of); }));
    }
    void put(Side side, qsizetype i)
    {
        const quint32 h = hash_of(i, side);
        index(side).put(i, h, holds(side, h, [this, i, side] { return key_of(i, side); }));
    }
    QString target_path(qsizetype i) const
    {
        return target_path_of({entries_.path(i), entries_.new_name(i)}, target_);
    }
    // The folder entry i's target is looked for in.
    QStringView target_folder(qsizetype i) const
    {
        return target_.folder.isEmpty() ? path_folder_view(entries_.path(i)) : QStringView(target_.folder);
    }
    QHash<QString, LookedFolder>::iterator looked(QStringView folder)
    {
        if (last_looked_ != looked_.end() && last_looked_.key() == folder)
            return last_looked_;
        last_looked_ = looked_.find(folder.toString());
        return last_looked_;
    }
    void expect(qsizetype i)
    {
        const QStringView folder = target_folder(i);
        auto it = looked(folder);
        if (it == looked_.end())
            it = last_looked_ = looked_.insert(folder.toString(), {});
        ++it->asked;
        keys_[i].asked = true;
    }
    bool taken(qsizetype i)
    {
        const auto it = looked(target_folder(i));
        if (it == looked_.end() || it->asked < LookedFolder::LIST_FROM)
            return ops_.exists(target_path(i));
        if (!it->listed)
            list(it.key(), *it);
        return it->readable ? bool(keys_[i].met) : ops_.exists(target_path(i));
    }
    void list(const QString& folder, LookedFolder& looked)
    {
        const FolderNaming folder_naming = naming(folder);
        looked.listed = true;
        looked.readable = ops_.each_name(folder, [&](const QString& name) {
            const NameKey key = key_in(folder_naming, folder, name);
            const quint32 h = hash(key);
            const qsizetype j = new_owner_.find(h, holds(Side::New, h, [&] { return key; }));
            if (j >= 0 && keys_[j].asked)
                keys_[j].met = true;
        });
    }
    // A held folder with entries of the batch inside never goes to the trash.
    bool holds_batch_entries(const QString& path)
    {
        if (!batch_folders_) {
            QList<QString> folders;
            for (qsizetype i = 0; i < entries_.size(); ++i) {
                const QStringView folder = path_folder_view(entries_.path(i));
                if (folders.isEmpty() || folders.constLast() != folder)
                    folders.append(folder.toString());
            }
            batch_folders_ = folders_above(folders);
        }
        return batch_folders_->contains(path);
    }

    const BatchEntries& entries_;
    const RenameTarget& target_;
    FileOps& ops_;
    const KeyHash hash_;
    std::vector<EntryKeys> keys_;
    std::vector<EntryConflict> conflicts_;
    KeyIndex old_owner_;
    KeyIndex new_owner_;
    QHash<QString, FolderNaming> namings_;
    QHash<QString, FolderNaming>::const_iterator last_naming_ = namings_.cend();
    FolderNaming target_naming_;
    QStringView hashed_folder_;
    size_t folder_hash_ = 0;
    QHash<QString, LookedFolder> looked_;
    QHash<QString, LookedFolder>::iterator last_looked_ = looked_.end();
    std::optional<QSet<QString>> batch_folders_;
};

std::vector<EntryConflict> ConflictCheck::run(HeldName held, DiskLook look, const std::atomic<bool>* stop)
{
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    const qsizetype n = entries_.size();
    keys_.assign(n, {});
    conflicts_.assign(n, {});
    const auto conflict = [this](qsizetype i, ConflictKind kind, qsizetype with = -1) {
        conflicts_[i] = {qint32(with), kind, false};
    };

    for (qsizetype i = 0; i < n && !stopped(); ++i) {
        const RenameRequest r {entries_.path(i), entries_.new_name(i)};
        const NameKey old = old_key(i);
        EntryKeys& keys = keys_[i];
        keys.old_hash = keys.new_hash = hash(old);
        old_owner_.put(i, keys.old_hash, holds(Side::Old, keys.old_hash, [&] { return old; }));
        if (is_unchanged(r, target_)) {
            // It holds its name where it is: before any entry that gets it.
            keys.unchanged = true;
            new_owner_.put(i, keys.old_hash, holds(Side::New, keys.old_hash, [&] { return old; }));
            continue;
        }
        if (r.new_name.isEmpty() || unusable_rename(r.path, r.new_name, target_.folder)) {
            conflict(i, ConflictKind::Invalid);
            continue;
        }
        // Three bytes at most for each UTF-16 unit: only a long name needs counting.
        const int name_max
            = (target_.folder.isEmpty() ? naming(path_folder_view(r.path)) : target_naming_).name_max;
        if (r.new_name.size() * 3 > name_max && r.new_name.toUtf8().size() > name_max) {
            conflict(i, ConflictKind::TooLong);
            continue;
        }
        keys.new_hash = hash(new_key(i, r.new_name));
        keys.named = keys.moving = true;
    }

    if (stopped())
        return std::move(conflicts_);

    // A name several entries would get: an entry that keeps it holds it,
    // else the first entry that gets it.
    for (qsizetype i = 0; i < n; ++i) {
        if (!keys_[i].moving)
            continue;
        const qsizetype owner = holder(Side::New, i, Side::New);
        if (owner < 0) {
            put(Side::New, i);
        } else {
            keys_[i].moving = false;
            conflict(i, ConflictKind::Duplicate, owner);
        }
    }

    // An entry that stays blocks whoever was to get its name, which then
    // stays too: re-checked until nothing changes.
    QList<qsizetype> again;
    const auto stay = [&](qsizetype i, ConflictKind kind, qsizetype with) {
        keys_[i].moving = false;
        conflict(i, kind, with);
        const qsizetype taker = holder(Side::New, i, Side::Old);
        if (taker >= 0 && taker != i && keys_[taker].moving)
            again.append(taker);
    };
    const bool chains_only
        = look == DiskLook::Chains && held == HeldName::Conflict && target_.folder.isEmpty() && !target_.copy;
    const auto looked_for = [&](qsizetype i) {
        if (!chains_only)
            return true;
        const qsizetype taker = holder(Side::New, i, Side::Old);
        return taker >= 0 && taker != i;
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (keys_[i].moving && holder(Side::Old, i, Side::New) < 0 && looked_for(i))
            expect(i);
    }
    // Entries in order; one blocked by an entry that stays is checked
    // again before the next.
    const auto check = [&](qsizetype i) {
        if (!keys_[i].moving)
            return;
        const qsizetype owner = holder(Side::Old, i, Side::New);
        if (owner >= 0 && owner != i) {
            if (!keys_[owner].moving || target_.copy)
                stay(i, keys_[owner].unchanged ? ConflictKind::Duplicate : ConflictKind::Exists, owner);
            return;
        }
        const QString& old_path = entries_.path(i);
        // Its own name in another spelling is free where the folder ignores
        // case, unless the entry is to stay there as well.
        if (owner >= 0) {
            if (target_.copy || target_path(i) == old_path)
                stay(i, ConflictKind::Exists, -1);
            return;
        }
        if (!looked_for(i) || !taken(i))
            return;
        const QString path = target_path(i);
        if (!target_.copy && differs_only_in_case(path, old_path) && ops_.same_file(path, old_path))
            return;
        if (held == HeldName::ToTrash && !holds_batch_entries(path))
            conflicts_[i].to_trash = true;
        else
            stay(i, ConflictKind::Exists, -1);
    };
    for (qsizetype i = 0; i < n && !stopped(); ++i) {
        check(i);
        while (!again.isEmpty() && !stopped())
            check(again.takeLast());
    }
    return std::move(conflicts_);
}

// The conflicts with their paths, from the entries.
QList<Conflict> with_paths(
    const std::vector<EntryConflict>& found, const BatchEntries& entries, const RenameTarget& target)
{
    QList<Conflict> conflicts(qsizetype(found.size()));
    for (qsizetype i = 0; i < conflicts.size(); ++i) {
        const EntryConflict& entry = found[i];
        if (!entry.any() && !entry.to_trash)
            continue;
        Conflict& conflict = conflicts[i];
        conflict.kind = entry.kind;
        conflict.with_entry = entry.with_entry;
        const auto target_path = [&] {
            return target_path_of({entries.path(i), entries.new_name(i)}, target);
        };
        if (entry.to_trash)
            conflict.to_trash = target_path();
        else if (entry.kind == ConflictKind::Duplicate || entry.kind == ConflictKind::Exists)
            conflict.with_path = entry.with_entry >= 0 ? entries.path(entry.with_entry) : target_path();
    }
    return conflicts;
}

} // namespace

size_t key_text_hash(QStringView text, size_t seed)
{
    return qHash(text, seed);
}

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

QList<Conflict> find_conflicts(const QList<RenameRequest>& requests, const RenameTarget& target, FileOps& ops,
    HeldName held, KeyHash hash)
{
    const RequestEntries entries(requests);
    return with_paths(
        ConflictCheck(entries, target, ops, hash).run(held, DiskLook::Every, nullptr), entries, target);
}

std::vector<EntryConflict> find_conflicts(const BatchEntries& entries, const RenameTarget& target,
    FileOps& ops, HeldName held, const std::atomic<bool>* stop)
{
    return ConflictCheck(entries, target, ops, key_text_hash).run(held, DiskLook::Every, stop);
}

QList<Conflict> find_conflicts(const QList<RenameRequest>& requests, BatchPaths& paths,
    const RenameTarget& target, FileOps& ops, HeldName held, DiskLook look, const std::atomic<bool>* stop)
{
    const RequestEntries entries(requests);
    ConflictCheck check(entries, target, ops, key_text_hash);
    const std::vector<EntryConflict> found = check.run(held, look, stop);
    if (stop && stop->load(std::memory_order_relaxed))
        return with_paths(found, entries, target);
    const qsizetype n = requests.size();
    paths.old_keys = QList<QString>(n);
    paths.new_keys = QList<QString>(n);
    for (qsizetype i = 0; i < n; ++i) {
        paths.old_keys[i] = check.old_key_text(i);
        paths.new_keys[i] = check.new_key_text(i, paths.targets.at(i));
    }
    return with_paths(found, entries, target);
}

qsizetype count_conflicts(const QList<Conflict>& conflicts)
{
    return std::count_if(conflicts.cbegin(), conflicts.cend(), [](const Conflict& c) { return c.any(); });
}

} // namespace quorlin
