#include "ui/widgets/resource_files.h"

#include "core/base/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorlin {

const QString BRAND_ICON_NAME = u"Vellion01.ico"_s;

QString packaged_resources_dir()
{
    return packaged_resources_dir(QCoreApplication::applicationDirPath());
}

QStringList icon_search_folders()
{
    const QString exe_dir = QCoreApplication::applicationDirPath();
    QStringList folders;
    if (const QString packaged = packaged_resources_dir(); !packaged.isEmpty())
        folders << packaged;
    folders << exe_dir << QDir::cleanPath(exe_dir + u"/.."_s);
    return folders;
}

QString find_resource_file(const QStringList& names, const QStringList& folders)
{
    for (const QString& folder : folders) {
        for (const QString& name : names) {
            const QString candidate = QDir(folder).filePath(name);
            if (QFileInfo::exists(candidate))
                return candidate;
        }
    }
    return {};
}

QString find_application_icon(const QStringList& folders)
{
    static const QStringList names
        = {u"inco.ico"_s, u"Quorlin工具.png"_s, u"文件Quorlin.png"_s, BRAND_ICON_NAME};
    return find_resource_file(names, folders);
}

} // namespace quorlin
