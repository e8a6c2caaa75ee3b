#include "cli/cli_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace quorlin::cli {

namespace {

// The core's texts; %1 and %2 stand for the parts it fills in (a path, a
// system error, another message). The whole texts go before those that
// hold them.
const char* const MESSAGES[] = {
    QT_TRANSLATE_NOOP("CoreMessage", "成功"),
    QT_TRANSLATE_NOOP("CoreMessage", "无变化"),
    QT_TRANSLATE_NOOP("CoreMessage", "无需更改"),
    QT_TRANSLATE_NOOP("CoreMessage", "目标文件已存在"),
    QT_TRANSLATE_NOOP("CoreMessage", "已移到回收站"),
    QT_TRANSLATE_NOOP("CoreMessage", "已恢复原名"),
    QT_TRANSLATE_NOOP("CoreMessage", "同一循环中的另一项未能重命名，已恢复原名"),
    QT_TRANSLATE_NOOP("CoreMessage", "新文件名含有空字符"),
    QT_TRANSLATE_NOOP("CoreMessage", "路径含有无法识别的字符（不是有效的 UTF-8），未做改动"),
    QT_TRANSLATE_NOOP("CoreMessage", "路径不以文件名结尾，未做改动"),
    QT_TRANSLATE_NOOP("CoreMessage", "新文件名不能为空"),
    QT_TRANSLATE_NOOP("CoreMessage", "不能复制文件夹"),
    QT_TRANSLATE_NOOP("CoreMessage", "不支持复制这种类型的文件"),
    QT_TRANSLATE_NOOP("CoreMessage", "复制期间原位置有改动"),
    QT_TRANSLATE_NOOP("CoreMessage", "新文件名过长（超过 %1 字节）"),
    QT_TRANSLATE_NOOP("CoreMessage", "新文件名含有路径分隔符: %1"),
    QT_TRANSLATE_NOOP("CoreMessage", "创建目录失败: %1"),
    QT_TRANSLATE_NOOP("CoreMessage", "无法把已有的目标移到回收站: %1"),
    QT_TRANSLATE_NOOP("CoreMessage", "无法写入重命名记录: %1"),
    QT_TRANSLATE_NOOP("CoreMessage", "已完整复制到目标位置，但原文件夹未能全部删除: %1"),
    QT_TRANSLATE_NOOP("CoreMessage", "%1（文件现名为 %2）"),
    QT_TRANSLATE_NOOP("CoreMessage", "%1（未能恢复的临时名称: %2）"),
};

struct Pattern {
    const char* source;
    QRegularExpression match;
};

QList<Pattern> make_patterns()
{
    QList<Pattern> patterns;
    for (const char* source : MESSAGES) {
        QString expression = QRegularExpression::escape(QString::fromUtf8(source));
        expression.replace(u"%1"_s, u"(.*)"_s).replace(u"%2"_s, u"(.*)"_s);
        patterns.append({source,
            QRegularExpression(QRegularExpression::anchoredPattern(expression),
                QRegularExpression::DotMatchesEverythingOption)});
    }
    return patterns;
}

} // namespace

QString shown_message(const QString& message)
{
    // Without a translation (Chinese), every message is printed as it is.
    static const bool TRANSLATING
        = QCoreApplication::translate("CoreMessage", MESSAGES[0]) != QString::fromUtf8(MESSAGES[0]);
    static const QList<Pattern> PATTERNS = make_patterns();
    if (!TRANSLATING)
        return message;
    for (const Pattern& pattern : PATTERNS) {
        const QRegularExpressionMatch found = pattern.match.match(message);
        if (!found.hasMatch())
            continue;
        const QString translated = QCoreApplication::translate("CoreMessage", pattern.source);
        switch (found.lastCapturedIndex()) {
        case 1: return translated.arg(shown_message(found.captured(1)));
        case 2: return translated.arg(shown_message(found.captured(1)), shown_message(found.captured(2)));
        default: return translated;
        }
    }
    return message;
}

} // namespace quorlin::cli
