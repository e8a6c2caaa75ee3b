#include "core/base/install_layout.h"

#include "build_kind.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorlin {

QString packaged_resources_dir(const QString& program_dir)
{
    const QString dir = QDir::cleanPath(program_dir + u"/../share/quorlin"_s);
    return QFileInfo(dir).isDir() ? dir : QString();
}

namespace {

QString installed_helper(const QString& program_dir, const QString& name)
{
    return QDir::cleanPath(program_dir + u"/../"_s + QLatin1StringView(HELPER_DIR) + u'/' + name);
}

} // namespace

QString helper_program(const QString& program_dir, const QString& name)
{
    const QString installed = installed_helper(program_dir, name);
    return QFileInfo(installed).isExecutable() ? installed : QDir(program_dir).filePath(name);
}

QString helper_module(const QString& program_dir, const QString& name)
{
    const QString installed = installed_helper(program_dir, name);
    return QFileInfo::exists(installed) ? installed : QDir(program_dir).filePath(name);
}

bool updates_itself()
{
    return SELF_UPDATE;
}

} // namespace quorlin
