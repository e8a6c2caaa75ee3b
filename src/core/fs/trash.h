#pragma once

#include "core/fs/file_ops.h"

#include <QString>

namespace quorlin {

// The desktop trash as the freedesktop.org trash layout has it:
// the home trash ($XDG_DATA_HOME/Trash) for entries on its volume, else the
// volume's own $topdir/.Trash/$UID (when an administrator made .Trash) or
// $topdir/.Trash-$UID. Each trashed entry has its info/NAME.trashinfo.

// A place in the trash for one entry: its info file written, its name in
// files/ free. The entry goes there by a plain no-replace rename (so only a
// trash on the entry's own volume serves, and nothing is ever copied).
struct TrashSlot {
    QString files_path;
    QString info_path;
};
FileResult claim_trash_slot(const QString& path, TrashSlot* slot);

// The info file of an entry inside a trash's files folder, or empty for a
// path that is not one.
QString trash_info_of(const QString& trashed_path);

} // namespace quorlin
