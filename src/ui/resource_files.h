#pragma once

#include <QString>

namespace quorlin {

// The folder into which an installed package puts its resources, or empty
// when the program runs from elsewhere (a build tree).
QString packaged_resources_dir();

// The application icon: the first of the icon names found in the packaged
// resources, else in the executable's folder, else in its parent; or empty.
QString find_application_icon();

} // namespace quorlin
