#pragma once

#include <QString>

namespace quorlin {

// How a folder's file system compares and limits the names in it.
struct FolderNaming {
    // Names that differ only in letter case name the same entry.
    bool ignores_case = false;
    // The longest name component, in bytes.
    int name_max = 255;
};

// Asks the file system that holds `folder` (or its nearest existing parent,
// for a folder not made yet): vfat, exfat and ntfs3 volumes and ext4
// folders with case folding ignore case.
FolderNaming folder_naming(const QString& folder);

// The text names of `naming`'s folder are compared by: the name as it is,
// or case-folded where the folder ignores case.
QString comparable_name(const QString& name, const FolderNaming& naming);

} // namespace quorlin
