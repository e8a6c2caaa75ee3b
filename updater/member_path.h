#pragma once

#include <QString>
#include <QStringList>

namespace updater {

// The folder segments of an archive member's name, made safe to join under
// the installation folder: whatever the name holds, the result stays inside.
QStringList member_segments(const QString& name);

// A directory entry's name ends in a separator.
bool is_directory_member(const QString& name);

// Members that would replace the updater itself: any name holding
// "updater.exe", or whose last segment is the running updater's file name.
bool names_the_updater(const QString& name, const QStringList& segments, const QString& own_file_name);

} // namespace updater
