#include "core/base/core_messages.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

constexpr std::array<std::pair<CoreText, const char*>, 38> TEXTS {{
    {CoreText::Success, QT_TRANSLATE_NOOP("CoreMessage", "成功")},
    {CoreText::Unchanged, QT_TRANSLATE_NOOP("CoreMessage", "无变化")},
    {CoreText::NoChangeNeeded, QT_TRANSLATE_NOOP("CoreMessage", "无需更改")},
    {CoreText::TargetExists, QT_TRANSLATE_NOOP("CoreMessage", "目标文件已存在")},
    {CoreText::Trashed, QT_TRANSLATE_NOOP("CoreMessage", "已移到回收站")},
    {CoreText::Restored, QT_TRANSLATE_NOOP("CoreMessage", "已恢复原名")},
    {CoreText::CycleFailed, QT_TRANSLATE_NOOP("CoreMessage", "同一循环中的另一项未能重命名，已恢复原名")},
    {CoreText::NameHoldsNull, QT_TRANSLATE_NOOP("CoreMessage", "新文件名含有空字符")},
    {CoreText::PathUndecodable,
        QT_TRANSLATE_NOOP("CoreMessage", "路径含有无法识别的字符（不是有效的 UTF-8），未做改动")},
    {CoreText::PathWithoutName, QT_TRANSLATE_NOOP("CoreMessage", "路径不以文件名结尾，未做改动")},
    {CoreText::NameEmpty, QT_TRANSLATE_NOOP("CoreMessage", "新文件名不能为空")},
    {CoreText::FolderNotCopied, QT_TRANSLATE_NOOP("CoreMessage", "不能复制文件夹")},
    {CoreText::CopyUnsupported, QT_TRANSLATE_NOOP("CoreMessage", "不支持复制这种类型的文件")},
    {CoreText::SourceChangedWhileCopied, QT_TRANSLATE_NOOP("CoreMessage", "复制期间原位置有改动")},
    {CoreText::NotRegularFile, QT_TRANSLATE_NOOP("CoreMessage", "不是普通文件")},
    {CoreText::NoTrash, QT_TRANSLATE_NOOP("CoreMessage", "找不到此卷可用的回收站")},
    {CoreText::NameTooLong, QT_TRANSLATE_NOOP("CoreMessage", "新文件名过长（超过 %1 字节）")},
    {CoreText::NameHoldsSeparator, QT_TRANSLATE_NOOP("CoreMessage", "新文件名含有路径分隔符: %1")},
    {CoreText::NameReserved, QT_TRANSLATE_NOOP("CoreMessage", "新文件名不能是 \"%1\"")},
    {CoreText::FolderNotCreated, QT_TRANSLATE_NOOP("CoreMessage", "创建目录失败: %1")},
    {CoreText::TargetNotTrashed, QT_TRANSLATE_NOOP("CoreMessage", "无法把已有的目标移到回收站: %1")},
    {CoreText::RecordNotWritten, QT_TRANSLATE_NOOP("CoreMessage", "无法写入重命名记录: %1")},
    {CoreText::OriginalFolderLeft,
        QT_TRANSLATE_NOOP("CoreMessage", "已完整复制到目标位置，但原文件夹未能全部删除: %1")},
    {CoreText::NowNamed, QT_TRANSLATE_NOOP("CoreMessage", "%1（文件现名为 %2）")},
    {CoreText::TemporaryNamesLeft, QT_TRANSLATE_NOOP("CoreMessage", "%1（未能恢复的临时名称: %2）")},
    {CoreText::NotAtAnyName, QT_TRANSLATE_NOOP("CoreMessage", "不在记录的任何名字下: %1")},
    {CoreText::MaybePartialCopy, QT_TRANSLATE_NOOP("CoreMessage", "可能是不完整的副本: %1")},
    {CoreText::LeftAtTemporaryName, QT_TRANSLATE_NOOP("CoreMessage", "新旧名字都被占用，仍在临时名字下: %1")},
    {CoreText::RequestCancelled, QT_TRANSLATE_NOOP("CoreMessage", "请求已取消")},
    {CoreText::RequestTimedOut, QT_TRANSLATE_NOOP("CoreMessage", "请求超时")},
    {CoreText::ReplyTooLarge, QT_TRANSLATE_NOOP("CoreMessage", "回复过大")},
    {CoreText::InvalidAddress, QT_TRANSLATE_NOOP("CoreMessage", "无效的地址: %1")},
    {CoreText::InvalidHeader, QT_TRANSLATE_NOOP("CoreMessage", "无效的请求头: %1")},
    {CoreText::UnchangedStatus, QT_TRANSLATE_NOOP("CoreMessage", "- 无变化")},
    {CoreText::SuccessStatus, QT_TRANSLATE_NOOP("CoreMessage", "✓ 成功")},
    {CoreText::TargetExistsStatus, QT_TRANSLATE_NOOP("CoreMessage", "✗ 目标已存在")},
    {CoreText::FolderNotCreatedStatus, QT_TRANSLATE_NOOP("CoreMessage", "✗ 创建目录失败")},
    {CoreText::FailedStatus, QT_TRANSLATE_NOOP("CoreMessage", "✗ %1")},
}};

constexpr bool in_enum_order()
{
    for (std::size_t i = 0; i < TEXTS.size(); ++i) {
        if (TEXTS[i].first != CoreText(i))
            return false;
    }
    return TEXTS.back().first == CoreText::FailedStatus;
}
static_assert(in_enum_order(), "TEXTS holds every CoreText once, in the enum's order");

QString source_of(const char* source)
{
    return QString::fromUtf8(source);
}

QString translated(const char* source)
{
    return QCoreApplication::translate("CoreMessage", source);
}

// The texts the core fills in, matched in the table's order: the whole
// texts go before those that hold them.
struct Pattern {
    const char* source;
    QRegularExpression match;
};

// The language is chosen once at start, so the whole texts are translated once.
struct Lookup {
    QHash<QString, QString> whole;
    QList<Pattern> filled;
};

Lookup make_lookup()
{
    static const QRegularExpression PLACEHOLDER(u"%[12]"_s);
    Lookup lookup;
    for (const auto& [id, source] : TEXTS) {
        const QString text = source_of(source);
        if (!text.contains(u"%1"_s)) {
            lookup.whole.insert(text, translated(source));
            continue;
        }
        QStringList pieces;
        for (const QString& piece : text.split(PLACEHOLDER))
            pieces << QRegularExpression::escape(piece);
        const QString expression = pieces.join(u"(.*)"_s);
        lookup.filled.append({source,
            QRegularExpression(QRegularExpression::anchoredPattern(expression),
                QRegularExpression::DotMatchesEverythingOption)});
    }
    return lookup;
}

} // namespace

QString core_text(CoreText text)
{
    return source_of(TEXTS[std::size_t(text)].second);
}

QString shown_message(const QString& message)
{
    // Without a translation (Chinese), every message is shown as it is.
    // Asked each time: a command may read its files before it installs the
    // translations, and read them again for its messages.
    if (translated(TEXTS.front().second) == source_of(TEXTS.front().second))
        return message;
    static const Lookup LOOKUP = make_lookup();
    if (const auto whole = LOOKUP.whole.constFind(message); whole != LOOKUP.whole.cend())
        return *whole;
    for (const Pattern& pattern : LOOKUP.filled) {
        const QRegularExpressionMatch found = pattern.match.match(message);
        if (!found.hasMatch())
            continue;
        const QString text = translated(pattern.source);
        if (found.lastCapturedIndex() == 2)
            return text.arg(shown_message(found.captured(1)), shown_message(found.captured(2)));
        return text.arg(shown_message(found.captured(1)));
    }
    return message;
}

} // namespace quorlin
