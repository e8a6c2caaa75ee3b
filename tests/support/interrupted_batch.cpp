#include "support/interrupted_batch.h"

#include "core/batch/journal.h"
#include "core/batch/journal_recovery.h"
#include "core/batch/rename_executor.h"
#include "core/fs/paths.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <functional>

using namespace Qt::StringLiterals;

namespace quorlin::test {

namespace {

// Renames `count` files x000.txt, x001.txt, … (x → y) in one batch
// journalled in `journal`; the journal's path, or nothing on failure.
QString rename_x_to_y(TempTree& tree, int count, const QString& journal)
{
    QList<RenameEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({tree.file(u"x%1.txt"_s.arg(i, 3, 10, QChar(u'0'))), i});
    JournalFile record(journal);
    JournalStart start {{}, QDateTime::currentDateTimeUtc(), u"test"_s, BatchKind::Rename, "{}", count, {}};
    if (!record.begin(start))
        return {};
    BatchHooks hooks;
    hooks.journal = &record;
    SystemFileOps ops;
    const auto new_name = [](const QString& old, qint64) { return path_file_name(old).replace(u'x', u'y'); };
    if (run_rename_batch(new_name, entries, {}, ops, nullptr, RenameOrder::Given, hooks).success != count)
        return {};
    return record.path();
}

// Rewrites the journal at `path` line by line through `edit`.
bool edit_journal(const QString& path, const std::function<bool(QList<QByteArray>&)>& edit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    lines.removeLast(); // after the last line's end
    return edit(lines) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(lines.join('\n') + '\n') > 0;
}

// Takes the end record, the journal's last line, away.
bool drop_end_record(QList<QByteArray>& lines)
{
    return !lines.isEmpty() && lines.takeLast().startsWith("{\"end\":");
}

bool is_outcome(const QByteArray& line)
{
    return line.contains(",\"at\":");
}

} // namespace

StopAfter::StopAfter(int count)
{
    progress.stop = &stop;
    progress.on_entry = [this, count](qsizetype done, const QString&) { stop = done + 1 == count; };
}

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
    const QString path = rename_x_to_y(tree, count, journal);
    return !path.isEmpty() && edit_journal(path, [outcomes](QList<QByteArray>& lines) {
        if (!outcomes)
            lines.removeIf(is_outcome);
        return drop_end_record(lines);
    });
}

bool interrupt_an_undo(TempTree& tree, int count, int given_back, const QString& journal)
{
    const QString path = rename_x_to_y(tree, count, journal);
    const std::optional<JournalBatch> renamed = read_journal(path);
    if (!renamed)
        return false;
    const UndoSteps steps = undo_steps_of(*renamed);
    JournalFile record(journal);
    JournalStart start = undo_batch_start(u"test"_s, steps.batch.size(), renamed->start.id);
    if (!record.begin(start))
        return false;
    SystemFileOps ops;
    const StopAfter stop(given_back);
    if (undo_batch(steps.batch, ops, steps.left, &record, stop.progress).restored != given_back)
        return false;
    return edit_journal(record.path(), drop_end_record);
}

bool interrupt_a_recovery_undo(
    TempTree& tree, int count, int given_back, int on_record, const QString& journal)
{
    if (!interrupt_after_every_step(tree, count, journal))
        return false;
    SystemFileOps ops;
    const JournalBatch found = interrupted_batches_found(journal, ops).value(0);
    const StopAfter stop(given_back);
    if (recover_batch(found, RecoveryChoice::Undo, ops, journal, u"test"_s, stop.progress).undo.restored
        != given_back)
        return false;
    // The batch's journal: its outcomes, then those of the recovery, last.
    const bool batch_edited = edit_journal(found.path, [&](QList<QByteArray>& lines) {
        for (int lost = given_back - on_record; lost > 0; --lost) {
            if (lines.isEmpty() || !is_outcome(lines.last()))
                return false;
            lines.removeLast();
        }
        return true;
    });
    const QString undo = journal_files(journal).value(0);
    return batch_edited && undo != found.path && edit_journal(undo, drop_end_record);
}

} // namespace quorlin::test
