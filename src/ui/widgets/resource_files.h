#pragma once

#include <QString>
#include <QStringList>

namespace quorlin {

// The folder into which an installation puts its resources (share/quorlin
// beside the executable's bin folder), or empty when there is none.
QString packaged_resources_dir();

// Where the application icon is looked for: the packaged resources, else
// the executable's folder, then its parent.
QStringList icon_search_folders();

// The icon the status bar shows beside the program's name.
extern const QString BRAND_ICON_NAME;

// The first of `names` found, trying every name in one folder before the
// next folder; empty when none exists.
QString find_resource_file(const QStringList& names, const QStringList& folders);

// The first icon name found, trying every name in one folder before the
// next folder; empty when none exists.
QString find_application_icon(const QStringList& folders);

} // namespace quorlin
