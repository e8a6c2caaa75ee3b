#include "core/base/install_layout.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorlin {

QString packaged_resources_dir(const QString& program_dir)
{
    const QString dir = QDir::cleanPath(program_dir + u"/../share/quorlin"_s);
    return QFileInfo(dir).isDir() ? dir : QString();
}

} // namespace quorlin
