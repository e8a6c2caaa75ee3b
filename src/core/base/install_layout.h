#pragma once

#include <QString>

namespace quorlin {

// The folder into which an installation puts its resources (share/quorlin
// beside the programs' bin folder), or empty when the programs do not sit
// in such a layout (a portable folder, a build tree).
QString packaged_resources_dir(const QString& program_dir);

} // namespace quorlin
