#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <vector>

namespace quorlin {

class FileOps;

// Where entries go: their own folder when `folder` is empty, else into
// `folder` (created when missing), copied instead of moved with `copy`.
struct RenameTarget {
    QString folder;
    bool copy = false;
};

// One entry of a batch as any source of new names gives it: the entry's full
// path and the bare new name it is to get.
struct RenameRequest {
    QString path;
    QString new_name;
};

enum class ConflictKind : quint8 { None, Duplicate, Exists, Invalid, TooLong };

// Why an entry's new name cannot come true as shown.
struct Conflict {
    ConflictKind kind = ConflictKind::None;
    // Duplicate: the entry of the batch that keeps the name; Exists with a
    // holder in the batch: that entry; else -1.
    qsizetype with_entry = -1;
    // The path of what holds the name (the other entry's path, or the
    // existing target); empty for Invalid and TooLong.
    QString with_path;
    // Without a conflict: the entry outside the batch that holds the name and
    // goes to the trash first (only when asked for).
    QString to_trash;

    bool any() const { return kind != ConflictKind::None; }
};

// The entries of a batch as the conflict check reads them, by number: each
// entry's full path and the bare new name it is to get. The check keeps
// neither; it asks again where it needs them.
class BatchEntries {
public:
    virtual ~BatchEntries() = default;
    virtual qsizetype size() const = 0;
    // Stays valid while the check runs.
    virtual const QString& path(qsizetype entry) const = 0;
    virtual QString new_name(qsizetype entry) const = 0;
};

// A list of requests as a batch's entries.
class RequestEntries final : public BatchEntries {
public:
    explicit RequestEntries(const QList<RenameRequest>& requests)
        : requests_(requests)
    {
    }
    qsizetype size() const override { return requests_.size(); }
    const QString& path(qsizetype entry) const override { return requests_.at(entry).path; }
    QString new_name(qsizetype entry) const override { return requests_.at(entry).new_name; }

private:
    const QList<RenameRequest>& requests_;
};

// A Conflict as the check keeps it, for each entry of a batch: its paths
// follow from the entries (see find_conflicts).
struct EntryConflict {
    qint32 with_entry = -1;
    ConflictKind kind = ConflictKind::None;
    // The entry outside the batch that holds the name goes to the trash first.
    bool to_trash = false;

    bool any() const { return kind != ConflictKind::None; }
};

// What the check files keys under: a name's text hashed with its folder's
// hash as the seed. A test may give a weak one to make keys collide.
using KeyHash = size_t (*)(QStringView text, size_t seed);
size_t key_text_hash(QStringView text, size_t seed);

// Where a request's entry goes: `target`'s folder, or its own.
QString target_path_of(const RenameRequest& request, const RenameTarget& target);

// True when the request leaves the entry where and as it is.
bool is_unchanged(const RenameRequest& request, const RenameTarget& target);

// The conflicts of a batch, one per request, for a batch run in the planned
// order: the first entry (or one that keeps its name) holds a name that
// several would get, names are compared as each target folder's file system
// compares them, and a name held by an entry of the batch is free when that
// entry itself moves away (never when copying). An entry that cannot move
// keeps its name, which may in turn block another.
// What becomes of a name held by an entry outside the batch: a conflict, or
// that entry goes to the trash first (unless batch entries lie inside it).
enum class HeldName { Conflict, ToTrash };
QList<Conflict> find_conflicts(const QList<RenameRequest>& requests, const RenameTarget& target, FileOps& ops,
    HeldName held = HeldName::Conflict, KeyHash hash = key_text_hash);
// The same for entries read one at a time, each entry's conflict kept in a
// few bytes: for batches too large to hold a request and a Conflict each.
// Once `stop` is set the check ends early with conflicts not to be trusted.
std::vector<EntryConflict> find_conflicts(const BatchEntries& entries, const RenameTarget& target,
    FileOps& ops, HeldName held = HeldName::Conflict, const std::atomic<bool>* stop = nullptr);

// The paths the conflict check and the planner both need, made once per
// request: the folder that holds the entry and where it goes; and, filled
// in by find_conflicts, each entry's path and each moving entry's target as
// their folders' file systems compare names.
struct BatchPaths {
    QList<QString> folders;
    QList<QString> targets; // target_path_of each request
    QList<bool> unchanged; // is_unchanged of each request
    QList<QString> old_keys;
    QList<QString> new_keys;
};
BatchPaths batch_paths(const QList<RenameRequest>& requests, const RenameTarget& target);

// Every folder that holds an entry of `folders` (BatchPaths::folders), at
// any depth, each once.
QSet<QString> folders_above(const QList<QString>& folders);

// Which new names are looked for on disk: every one, or, for a rename in
// place without the trash, only those of entries whose own name another
// entry is to take. A name taken outside the batch that no chain passes
// through is left to the no-replace rename, which fails the entry with the
// same outcome at the same place in the order; only a chain's free end must
// be known to stay beforehand, because what waits on it changes the order.
enum class DiskLook { Every, Chains };
// Once `stop` is set the check ends early with conflicts not to be trusted.
QList<Conflict> find_conflicts(const QList<RenameRequest>& requests, BatchPaths& paths,
    const RenameTarget& target, FileOps& ops, HeldName held = HeldName::Conflict,
    DiskLook look = DiskLook::Every, const std::atomic<bool>* stop = nullptr);

qsizetype count_conflicts(const QList<Conflict>& conflicts);

} // namespace quorlin
