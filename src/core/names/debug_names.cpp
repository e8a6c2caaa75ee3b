#include "core/names/debug_names.h"

#include "core/text/text.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace quorlin {

QString debug_names_text(const QList<DebugNameRow>& rows)
{
    QStringList lines = {u"新名称调试信息:"_s, QString(50, u'='), QString()};
    for (const DebugNameRow& row : rows) {
        const QString state = row.old_name != row.new_name ? u"✓ 已更改"_s : u"- 未更改"_s;
        lines << u"[%1] "_s.arg(row.number) + state;
        lines << u"    原名: "_s + row.old_name;
        lines << u"    新名: "_s + row.new_name;
        lines << u"    长度: %1 -> %2"_s.arg(code_point_length(row.old_name))
                     .arg(code_point_length(row.new_name));
        lines << QString();
    }
    return lines.join(u'\n');
}

} // namespace quorlin
