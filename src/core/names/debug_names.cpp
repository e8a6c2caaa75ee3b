#include "core/names/debug_names.h"

#include "core/text/text.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace quorlin {

QString debug_names_text(const QList<DebugNameRow>& rows)
{
    const QString changed = QCoreApplication::translate("DebugNames", "✓ 已更改");
    const QString unchanged = QCoreApplication::translate("DebugNames", "- 未更改");
    const QString old_label = QCoreApplication::translate("DebugNames", "    原名: ");
    const QString new_label = QCoreApplication::translate("DebugNames", "    新名: ");
    const QString lengths = QCoreApplication::translate("DebugNames", "    长度: %1 -> %2");
    QStringList lines
        = {QCoreApplication::translate("DebugNames", "新名称调试信息:"), QString(50, u'='), QString()};
    for (const DebugNameRow& row : rows) {
        lines << u"[%1] "_s.arg(row.number) + (row.old_name != row.new_name ? changed : unchanged);
        lines << old_label + row.old_name;
        lines << new_label + row.new_name;
        lines << lengths.arg(code_point_length(row.old_name)).arg(code_point_length(row.new_name));
        lines << QString();
    }
    return lines.join(u'\n');
}

} // namespace quorlin
