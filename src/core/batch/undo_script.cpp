#include "core/batch/undo_script.h"

#include "core/engine/rename_engine.h"
#include "core/fs/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// Hands `each` the pairs in the order the script undoes them, until it
// returns false; false then.
template <typename Each> bool in_undo_order(const QList<RenameBatch>& history, Each each)
{
    for (auto batch = history.crbegin(); batch != history.crend(); ++batch) {
        for (auto pair = batch->crbegin(); pair != batch->crend(); ++pair) {
            if (!each(*pair))
                return false;
        }
    }
    return true;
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

QString shell_line(const HistoryPair& pair)
{
    return u"restore "_s + sh_quoted(pair.second) + u' ' + sh_quoted(pair.first) + u'\n';
}

const QString BAT_LINE_END = u"\r\n"_s;

QString batch_line(const HistoryPair& pair)
{
    QString from = pair.second;
    from.replace(u'/', u'\\');
    return u"ren "_s + bat_quoted(from) + u' ' + bat_quoted(file_name_of(pair.first, WINDOWS_PATHS))
        + BAT_LINE_END;
}

QString batch_lines(const QStringList& lines)
{
    return lines.join(BAT_LINE_END) + BAT_LINE_END;
}

const UndoScriptFormat& shell_format()
{
    static const UndoScriptFormat format {u"undo_rename.sh"_s,
        QCoreApplication::translate("UndoScript", "Shell 脚本 (*.sh)"), SH_PROLOGUE, shell_line, SH_EPILOGUE};
    return format;
}

const UndoScriptFormat& batch_format()
{
    static const UndoScriptFormat format {u"undo_rename.bat"_s,
        QCoreApplication::translate("UndoScript", "批处理文件 (*.bat)"),
        batch_lines({u"@echo off"_s, u"chcp 65001"_s, u"echo 正在撤消重命名..."_s}), batch_line,
        batch_lines({u"echo 撤消完成!"_s, u"pause"_s})};
    return format;
}

} // namespace

QByteArray UndoScriptFormat::write(const QList<RenameBatch>& history) const
{
    QString script = head;
    in_undo_order(history, [&](const HistoryPair& pair) {
        script += line(pair);
        return true;
    });
    script += tail;
    return script.toUtf8();
}

QByteArray undo_shell_script(const QList<RenameBatch>& history)
{
    return shell_format().write(history);
}

QByteArray undo_batch_file(const QList<RenameBatch>& history)
{
    return batch_format().write(history);
}

const UndoScriptFormat& native_undo_script()
{
#ifdef Q_OS_WIN
    return batch_format();
#else
    return shell_format();
#endif
}

qsizetype undo_script_entries(const QList<RenameBatch>& history)
{
    qsizetype entries = 0;
    for (const RenameBatch& batch : history)
        entries += batch.size();
    return entries;
}

UndoScriptSave save_undo_script(const UndoScriptFormat& format, const QList<RenameBatch>& history,
    const QString& path, const UndoScriptProgress& progress, const std::atomic<bool>* stop)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, false, file.errorString()};
    // Converted and written in pieces of this many characters: a
    // conversion and a write per line cost more than making the line.
    constexpr qsizetype PIECE = 1 << 16;
    QString piece = format.head;
    const auto write_piece = [&] {
        const bool ok = file.write(piece.toUtf8()) >= 0;
        piece.resize(0);
        return ok;
    };
    qsizetype done = 0;
    bool whole = in_undo_order(history, [&](const HistoryPair& pair) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        piece += format.line(pair);
        if (piece.size() >= PIECE && !write_piece())
            return false;
        if (progress)
            progress(++done, pair);
        return true;
    });
    if (whole) {
        piece += format.tail;
        whole = write_piece();
    }
    if (!whole && stop && stop->load()) {
        file.cancelWriting();
        return {false, true, {}};
    }
    // A failed write makes the commit fail and leaves `path` as it was.
    if (!file.commit())
        return {false, false, file.errorString()};
    // So that it can be run directly, like the batch file it stands for.
    QFile::setPermissions(path,
        QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return {true, false, {}};
}

} // namespace quorlin
