#include "core/base/start_arguments.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
// The existing local file or folder an argument names, or an empty text.
QString entry_of(const QString& argument)
{
    QString path = argument;
    if (argument.startsWith(u"file:"_s, Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (!url.isValid() || !url.isLocalFile())
            return {};
        path = url.toLocalFile();
    }
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isDir() && !info.isFile())
        return {};
    return QDir::cleanPath(info.absoluteFilePath());
}
} // namespace

StartArguments parse_start_arguments(const QStringList& arguments)
{
    StartArguments result;
    QSet<QString> seen;
    for (const QString& argument : arguments) {
        const QString entry = entry_of(argument);
        if (entry.isEmpty()) {
            result.ignored_messages.append(
                u"quorlin: ignoring argument \"%1\": not an existing file or folder"_s.arg(argument));
            continue;
        }
        if (!seen.contains(entry)) {
            seen.insert(entry);
            result.entries.append(entry);
        }
    }
    if (result.entries.size() == 1 && QFileInfo(result.entries.first()).isDir())
        result.folder = result.entries.takeFirst();
    return result;
}

} // namespace quorlin
