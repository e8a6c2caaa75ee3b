#include "core/base/start_arguments.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
// The local folder an argument names, or an empty text.
QString folder_of(const QString& argument)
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
    if (!info.isDir())
        return {};
    return QDir::cleanPath(info.absoluteFilePath());
}
} // namespace

StartArguments parse_start_arguments(const QStringList& arguments)
{
    StartArguments result;
    for (const QString& argument : arguments) {
        if (result.folder.isEmpty()) {
            if (const QString folder = folder_of(argument); !folder.isEmpty()) {
                result.folder = folder;
                continue;
            }
        }
        result.ignored_messages.append(
            u"quorlin: ignoring argument \"%1\": only one existing folder can be opened"_s.arg(argument));
    }
    return result;
}

} // namespace quorlin
