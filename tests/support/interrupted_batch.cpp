#include "support/interrupted_batch.h"

#include "core/batch/journal.h"
#include "core/batch/rename_executor.h"
#include "core/fs/paths.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace quorlin::test {

bool interrupt_a_cli_rename(TempTree& tree)
{
    QStringList args {u"rename"_s, u"--set"_s, u"replace_enabled=true"_s, u"--set"_s, u"replace_find=x"_s,
        u"--set"_s, u"replace_with=y"_s};
    for (const QString& name : {u"x1.txt"_s, u"x2.txt"_s, u"x3.txt"_s})
        args << tree.file(name, name.toUtf8());
    QProcess killed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QUORLIN_TEST_KILL_AT_STEP"_s, u"2+"_s);
    killed.setProcessEnvironment(env);
    killed.start(built_program(u"quorlin-cli"_s), args);
    return killed.waitForFinished() && killed.exitStatus() == QProcess::CrashExit;
}

bool interrupt_after_every_step(TempTree& tree, int count, const QString& journal, bool outcomes)
{
    QList<RenameEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({tree.file(u"x%1.txt"_s.arg(i, 3, 10, QChar(u'0'))), i});
    QString path;
    {
        JournalFile record(journal);
        JournalStart start {
            {}, QDateTime::currentDateTimeUtc(), u"test"_s, BatchKind::Rename, "{}", count, {}};
        if (!record.begin(start))
            return false;
        path = record.path();
        BatchHooks hooks;
        hooks.journal = &record;
        SystemFileOps ops;
        const auto new_name
            = [](const QString& old, qint64) { return path_file_name(old).replace(u'x', u'y'); };
        if (run_rename_batch(new_name, entries, {}, ops, nullptr, RenameOrder::Given, hooks).success != count)
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    lines.removeLast(); // after the last line's end
    if (lines.isEmpty() || !lines.takeLast().startsWith("{\"end\":"))
        return false;
    if (!outcomes)
        lines.removeIf([](const QByteArray& line) { return line.contains(",\"at\":"); });
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(lines.join('\n') + '\n') > 0;
}

} // namespace quorlin::test
