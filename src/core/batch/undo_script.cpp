#include "core/batch/undo_script.h"

#include "core/engine/rename_engine.h"
#include "core/fs/paths.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// Pairs in the order they are undone.
QList<HistoryPair> undo_order(const QList<RenameBatch>& history)
{
    QList<HistoryPair> pairs;
    for (auto batch = history.crbegin(); batch != history.crend(); ++batch) {
        for (auto pair = batch->crbegin(); pair != batch->crend(); ++pair)
            pairs.append(*pair);
    }
    return pairs;
}

// Inside single quotes sh takes every character literally except the
// quote itself, which is closed, escaped and reopened.
QString sh_quoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', u"'\\''"_s);
    return u'\'' + quoted + u'\'';
}

QString bat_quoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'%', u"%%"_s);
    return u'"' + quoted + u'"';
}

const QString SH_PROLOGUE = uR"(#!/bin/sh
# 撤消重命名：把每个条目移回原来的路径；原路径已被占用时跳过，不覆盖任何文件。
restore() {
    if [ ! -e "$1" ] && [ ! -L "$1" ]; then
        printf '%s\n' "找不到，跳过: $1" >&2
    elif [ -e "$2" ] || [ -L "$2" ]; then
        printf '%s\n' "原路径已被占用，跳过: $2" >&2
    else
        mv -- "$1" "$2"
    fi
}
printf '%s\n' '正在撤消重命名...'
)"_s;
const QString SH_EPILOGUE = u"printf '%s\\n' '撤消完成!'\n"_s;

} // namespace

QByteArray undo_shell_script(const QList<RenameBatch>& history)
{
    QString script = SH_PROLOGUE;
    for (const HistoryPair& pair : undo_order(history))
        script += u"restore "_s + sh_quoted(pair.second) + u' ' + sh_quoted(pair.first) + u'\n';
    script += SH_EPILOGUE;
    return script.toUtf8();
}

QByteArray undo_batch_file(const QList<RenameBatch>& history)
{
    QStringList lines {u"@echo off"_s, u"chcp 65001"_s, u"echo 正在撤消重命名..."_s};
    for (const HistoryPair& pair : undo_order(history)) {
        QString from = pair.second;
        from.replace(u'/', u'\\');
        lines.append(
            u"ren "_s + bat_quoted(from) + u' ' + bat_quoted(file_name_of(pair.first, WINDOWS_PATHS)));
    }
    lines << u"echo 撤消完成!"_s << u"pause"_s;
    return (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

const UndoScriptFormat& native_undo_script()
{
#ifdef Q_OS_WIN
    static const UndoScriptFormat format {u"undo_rename.bat"_s,
        QCoreApplication::translate("UndoScript", "批处理文件 (*.bat)"), undo_batch_file};
#else
    static const UndoScriptFormat format {u"undo_rename.sh"_s,
        QCoreApplication::translate("UndoScript", "Shell 脚本 (*.sh)"), undo_shell_script};
#endif
    return format;
}

} // namespace quorlin
