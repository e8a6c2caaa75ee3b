#include "updater/update_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace updater {

namespace {
QString log_path;
}

void set_log_folder(const QString& folder)
{
    log_path = QDir(folder).filePath(u"updater_log.txt"_s);
}

void log(const QString& message)
{
    // Open, write and close per line, so that every line survives an abrupt end.
    QFile file(log_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString line
        = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s) + u" - "_s + message + u'\n';
    file.write(line.toUtf8());
}

} // namespace updater
