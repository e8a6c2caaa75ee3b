#pragma once

#include "core/fs/file_status.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

struct dirent;

namespace quorlin {

enum class EntryKind { File, Folder, Other };

// One entry of a plain listing; kind and status do not follow links.
struct ListedEntry {
    QString name;
    EntryKind kind = EntryKind::Other;
    EntryStatus status;
};

// A folder read once, in the order the file system lists it.
struct FolderListing {
    std::vector<ListedEntry> entries;
    int error = 0; // errno when reading stopped early or never began; the entries read stay
    // Names that are not valid UTF-8 are left out: their decoded text would
    // name a different file, and every later operation works by path.
    int undecodable = 0;
};

FolderListing list_folder(const QString& folder);

// What a plain listing makes of an entry of this d_type whose status was
// read without following links.
EntryKind listed_kind(unsigned char type, const EntryStatus& status);

// Total bytes of the files under a folder (following links to files), or -2
// as soon as the total passes `limit`, or -1 when the folder cannot be read.
// Returns 0 once `running` is cleared.
qint64 measure_folder_size(const QString& folder, qint64 limit, const std::atomic<bool>& running);

// Whether any entry is a folder (not following links); stops at the first.
bool has_subfolders(const QString& folder);

// Names of the sub-folders (not following links), in name order (name_order.h).
QStringList subfolder_names(const QString& folder);

} // namespace quorlin
