#pragma once

#include <QString>

namespace quorlin {

// The folder into which an installation puts its resources (share/quorlin
// beside the programs' bin folder), or empty when the programs do not sit
// in such a layout (a portable folder, a build tree).
QString packaged_resources_dir(const QString& program_dir);

// A helper program the programs start: in the helper folder of the
// installation (lib/quorlin beside bin/, out of every user's PATH) when it
// is there, else beside the programs (a portable folder, a build tree).
QString helper_program(const QString& program_dir, const QString& name);
// The same for a module the programs load.
QString helper_module(const QString& program_dir, const QString& name);

// False in a build for a distribution package: its package manager updates
// the program, so there is no update check and no updater.
bool updates_itself();

} // namespace quorlin
