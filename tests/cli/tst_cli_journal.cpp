#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <optional>

using namespace quorlin::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int BATCH_SIZE = 5000;

const QStringList ADD_SUFFIX {u"--set"_s, u"add_enabled=true"_s, u"--set"_s, u"add_suffix=_r"_s};

QString old_name(int i)
{
    return u"n%1.txt"_s.arg(i, 4, 10, QChar(u'0'));
}

struct Run {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList& args, const QString& dir,
    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.start(built_program(u"quorlin-cli"_s), args);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus(), p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QProcessEnvironment stopping_at(const QString& step, int signal = SIGKILL)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QUORLIN_TEST_KILL_AT_STEP"_s, step);
    env.insert(u"QUORLIN_TEST_KILL_SIGNAL"_s, QString::number(signal));
    return env;
}

QJsonArray history(const QString& dir)
{
    const Run r = cli({u"history"_s, u"--json"_s}, dir);
    return QJsonDocument::fromJson(r.out).array();
}

} // namespace

// The journal of quorlin-cli rename, its recovery after a kill, undo in a
// later run, signals and a journal that cannot be written.
class TestCliJournal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        home_.emplace();
        logs_.emplace();
        qputenv("HOME", QFile::encodeName(home_->path()));
        qputenv("QUORLIN_LOG_DIR", QFile::encodeName(logs_->path()));
    }

    void recover_after_kill_data()
    {
        QTest::addColumn<QString>("kill_at");
        QTest::addColumn<int>("done_at_kill");
        QTest::newRow("before the first rename") << u"1"_s << 0;
        QTest::newRow("after the first rename, before its record") << u"1+"_s << 1;
        QTest::newRow("before a rename in the middle") << u"2500"_s << 2499;
        QTest::newRow("after a rename in the middle") << u"2500+"_s << 2500;
        QTest::newRow("after the last rename") << u"5000+"_s << 5000;
    }
    void recover_after_kill()
    {
        QFETCH(QString, kill_at);
        QFETCH(int, done_at_kill);
        TempTree tree;
        QStringList paths;
        QStringList old_listing;
        for (int i = 0; i < BATCH_SIZE; ++i) {
            tree.file(u"d/"_s + old_name(i), old_name(i).toUtf8());
            paths << u"d/"_s + old_name(i);
            old_listing << u"d/"_s + old_name(i) + u'=' + old_name(i);
        }
        old_listing.prepend(u"d/"_s);
        tree.file(u"paths"_s, paths.join(u'\n').toUtf8());

        const Run killed = cli(QStringList {u"rename"_s, u"--paths-from"_s, u"paths"_s} + ADD_SUFFIX,
            tree.path(), stopping_at(kill_at));
        QCOMPARE(killed.status, QProcess::CrashExit);
        // Every entry before the one cut off was printed as it was done.
        QCOMPARE(
            killed.out.count('\n'), qsizetype(std::max(0, done_at_kill - (kill_at.endsWith(u'+') ? 1 : 0))));
        QCOMPARE(QDir(tree.at(u"d"_s)).entryList({u"*_r.txt"_s}).size(), done_at_kill);

        const Run listed = cli({u"recover"_s}, tree.path());
        QCOMPARE(listed.code, 1);
        QVERIFY(listed.out.contains(
            QByteArray("\t" + QByteArray::number(done_at_kill) + " of 5000 done\tinterrupted\n")));

        const Run recovered = cli({u"recover"_s, u"--undo"_s}, tree.path());
        QCOMPARE(recovered.code, 0);
        QVERIFY2(recovered.out.endsWith(QByteArray("\tundone " + QByteArray::number(done_at_kill) + "\n")),
            recovered.out);
        QCOMPARE(tree_listing(tree.at(u"d"_s)).size(), BATCH_SIZE);
        QFile::remove(tree.at(u"paths"_s));
        QCOMPARE(tree_listing(tree.path()), old_listing);
        QCOMPARE(cli({u"recover"_s}, tree.path()).out, QByteArray());
    }

    // The entries given from the last to the first and numbered from 1:
    // each pair swaps names, a cycle of three steps through a temporary
    // name (3001 to 3003 the 1001st).
    void recover_after_kill_inside_a_cycle_data()
    {
        QTest::addColumn<QString>("kill_at");
        QTest::newRow("before the step to the temporary name") << u"3001"_s;
        QTest::newRow("at the temporary name") << u"3001+"_s;
        QTest::newRow("at the temporary name, the other entry moved") << u"3002+"_s;
        QTest::newRow("before the step from the temporary name") << u"3003"_s;
        QTest::newRow("after the step from the temporary name") << u"3003+"_s;
    }
    void recover_after_kill_inside_a_cycle()
    {
        QFETCH(QString, kill_at);
        TempTree tree;
        QStringList paths;
        QStringList old_listing;
        for (int i = BATCH_SIZE; i >= 1; --i) {
            const QString name = u"%1.txt"_s.arg(i, 4, 10, QChar(u'0'));
            tree.file(u"d/"_s + name, name.toUtf8());
            paths << u"d/"_s + name;
            old_listing.prepend(u"d/"_s + name + u'=' + name);
        }
        old_listing.prepend(u"d/"_s);
        tree.file(u"paths"_s, paths.join(u'\n').toUtf8());
        const QStringList numbered {u"--set"_s, u"name_enabled=true"_s, u"--set"_s, u"name_mode=remove"_s,
            u"--set"_s, u"numbering_enabled=true"_s, u"--set"_s, u"numbering_mode=prefix"_s, u"--set"_s,
            u"numbering_padding=4"_s};

        const Run killed = cli(QStringList {u"rename"_s, u"--paths-from"_s, u"paths"_s} + numbered,
            tree.path(), stopping_at(kill_at));
        QCOMPARE(killed.status, QProcess::CrashExit);
        QFile first(tree.at(u"d/0001.txt"_s));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), "5000.txt"); // the first cycles were done

        const Run recovered = cli({u"recover"_s, u"--undo"_s}, tree.path());
        QCOMPARE(recovered.code, 0);
        QCOMPARE(recovered.err, QByteArray());
        QFile::remove(tree.at(u"paths"_s));
        QCOMPARE(tree_listing(tree.path()), old_listing);
    }

    void keep_leaves_a_journal_that_undoes()
    {
        TempTree tree;
        for (int i = 0; i < 10; ++i)
            tree.file(old_name(i), old_name(i).toUtf8());
        QStringList args {u"rename"_s};
        for (int i = 0; i < 10; ++i)
            args << old_name(i);
        QCOMPARE(cli(args + ADD_SUFFIX, tree.path(), stopping_at(u"6+"_s)).status, QProcess::CrashExit);

        const Run kept = cli({u"recover"_s, u"--keep"_s}, tree.path());
        QCOMPARE(kept.code, 0);
        QVERIFY(kept.out.endsWith("\t6 of 10 done\tkept\n"));
        QCOMPARE(tree.names().filter(u"_r"_s).size(), 6);
        const QJsonArray batches = history(tree.path());
        QCOMPARE(batches.size(), 1);
        QCOMPARE(batches[0]["state"_L1].toString(), u"undoable"_s);
        QCOMPARE(batches[0]["done"_L1].toInt(), 6);
        QCOMPARE(batches[0]["entries"_L1].toInt(), 10);

        QCOMPARE(cli({u"undo"_s}, tree.path()).code, 0);
        QCOMPARE(tree.names().filter(u"_r"_s), QStringList());
    }

    void undo_in_a_later_run_skips_a_replaced_entry()
    {
        TempTree tree;
        tree.file(u"a.txt"_s, "a");
        tree.file(u"b.txt"_s, "b");
        QCOMPARE(cli(QStringList {u"rename"_s, u"a.txt"_s, u"b.txt"_s} + ADD_SUFFIX, tree.path()).code, 0);
        // Someone else's file now stands at one of the new names (made
        // while the renamed one still existed, so its inode differs).
        tree.file(u"other"_s, "someone else's");
        QFile::remove(tree.at(u"b_r.txt"_s));
        QVERIFY(QFile::rename(tree.at(u"other"_s), tree.at(u"b_r.txt"_s)));

        const QString id = history(tree.path())[0]["id"_L1].toString();
        const Run undone = cli({u"undo"_s, u"--batch"_s, id}, tree.path());
        QCOMPARE(undone.code, 1);
        QCOMPARE(undone.out, id.toUtf8() + "\tundone 1\n");
        QCOMPARE(undone.err,
            "quorlin-cli: " + QFile::encodeName(tree.at(u"b_r.txt"_s))
                + " holds another entry now; left as it is\n");
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"a.txt=a"_s, u"b_r.txt=someone else's"_s}));

        const QJsonArray batches = history(tree.path());
        QCOMPARE(batches.size(), 2);
        QCOMPARE(batches[0]["kind"_L1].toString(), u"undo"_s);
        QCOMPARE(batches[1]["state"_L1].toString(), u"undone"_s);
        QCOMPARE(cli({u"undo"_s}, tree.path()).err, "quorlin-cli: nothing to undo\n");
        QCOMPARE(cli({u"undo"_s, u"--batch"_s, id}, tree.path()).code, 2);
    }

    void signal_ends_after_the_entry_in_progress_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("exit_code");
        QTest::newRow("SIGINT") << SIGINT << 130;
        QTest::newRow("SIGTERM") << SIGTERM << 143;
        QTest::newRow("SIGHUP") << SIGHUP << 129;
    }
    void signal_ends_after_the_entry_in_progress()
    {
        QFETCH(int, signal);
        QFETCH(int, exit_code);
        TempTree tree;
        QStringList args {u"rename"_s, u"--undo-script"_s, tree.at(u"undo.sh"_s)};
        for (int i = 0; i < 5; ++i)
            args << tree.file(old_name(i), old_name(i).toUtf8());
        // The signal comes inside the third rename: that entry is finished.
        const Run r = cli(args + ADD_SUFFIX, tree.path(), stopping_at(u"3"_s, signal));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, exit_code);
        QCOMPARE(r.out.count("\tsuccess\t"), 3);
        QCOMPARE(r.out.count('\n'), 3);
        QCOMPARE(tree.names(),
            (QStringList {u"n0000_r.txt"_s, u"n0001_r.txt"_s, u"n0002_r.txt"_s, u"n0003.txt"_s,
                u"n0004.txt"_s, u"undo.sh"_s}));
        const QJsonArray batches = history(tree.path());
        QCOMPARE(batches[0]["state"_L1].toString(), u"undoable"_s);
        QCOMPARE(batches[0]["done"_L1].toInt(), 3);
        QCOMPARE(cli({u"recover"_s}, tree.path()).code, 0); // ended, nothing to recover

        QCOMPARE(run_program(u"/bin/sh"_s, {tree.at(u"undo.sh"_s)}).exit_code, 0);
        QCOMPARE(tree.names(),
            (QStringList {u"n0000.txt"_s, u"n0001.txt"_s, u"n0002.txt"_s, u"n0003.txt"_s, u"n0004.txt"_s,
                u"undo.sh"_s}));
    }

    void kill_leaves_no_undo_script()
    {
        TempTree tree;
        QStringList args {u"rename"_s, u"--undo-script"_s, tree.at(u"undo.sh"_s)};
        for (int i = 0; i < 3; ++i)
            args << tree.file(old_name(i), old_name(i).toUtf8());
        QCOMPARE(cli(args + ADD_SUFFIX, tree.path(), stopping_at(u"2+"_s)).status, QProcess::CrashExit);
        QCOMPARE(tree.names(), (QStringList {u"n0000_r.txt"_s, u"n0001_r.txt"_s, u"n0002.txt"_s}));
    }

    // An entry found at none of its names is noted in the interface language;
    // the journal keeps the text every language records.
    void recover_notes_in_the_interface_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        QTest::newRow("Chinese") << u"zh"_s << u"不在记录的任何名字下: "_s;
        QTest::newRow("English") << u"en"_s << u"Not under any of its recorded names: "_s;
    }
    void recover_notes_in_the_interface_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, note);
        TempTree tree;
        QStringList args {u"rename"_s};
        for (int i = 0; i < 3; ++i)
            args << tree.file(old_name(i), old_name(i).toUtf8());
        QCOMPARE(cli(args + ADD_SUFFIX, tree.path(), stopping_at(u"2"_s)).status, QProcess::CrashExit);
        QVERIFY(QFile::remove(tree.at(old_name(1))));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QUORLIN_LANG"_s, language);

        const Run kept = cli({u"recover"_s, u"--keep"_s}, tree.path(), env);
        QCOMPARE(kept.code, 1);
        QVERIFY2(kept.out.endsWith("\t1 of 3 done\tkept\n"), kept.out);
        QCOMPARE(QString::fromUtf8(kept.err), u"quorlin-cli: "_s + note + tree.at(old_name(1)) + u'\n');
        QByteArray journal;
        const QDir journal_folder(home_->path() + u"/.quorlin/journal"_s);
        for (const QString& name : journal_folder.entryList(QDir::Files)) {
            QFile file(journal_folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            journal += file.readAll();
        }
        QVERIFY2(journal.contains((u"不在记录的任何名字下: "_s + tree.at(old_name(1))).toUtf8()), journal);

        // The history and the undo print no text of the interface language.
        const QByteArray listed = cli({u"history"_s}, tree.path(), env).out;
        QVERIFY2(listed.contains("\trename\tundoable\t1\tquorlin-cli\n"), listed);
        QCOMPARE(listed, cli({u"history"_s}, tree.path()).out);
        const Run undone = cli({u"undo"_s}, tree.path(), env);
        QCOMPARE(undone.code, 0);
        QVERIFY2(undone.out.endsWith("\tundone 1\n"), undone.out);
        QCOMPARE(tree.names(), (QStringList {old_name(0), old_name(2)}));
    }

    // Asking for the version or the help, or reading an empty history,
    // leaves no data folder; the first batch makes it, private.
    void data_folder_made_by_first_batch()
    {
        const QString data = home_->filePath(u".quorlin"_s);
        TempTree tree;
        tree.file(u"a.txt"_s, "a");
        for (const QStringList& args : {QStringList {u"--version"_s}, {u"--help"_s}, {u"history"_s}})
            QCOMPARE(cli(args, tree.path()).code, 0);
        QVERIFY(!QFileInfo::exists(data));

        QCOMPARE(cli(QStringList {u"rename"_s, u"a.txt"_s} + ADD_SUFFIX, tree.path()).code, 0);
        QCOMPARE(QFileInfo(data).permissions() & 0x7077, // owner, group, others
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void unwritable_journal_refuses_the_batch()
    {
        TempTree tree;
        tree.file(u"a.txt"_s, "a");
        // A file where the journal folder belongs: the folder cannot be made.
        QVERIFY(QDir().mkpath(home_->path() + u"/.quorlin"_s));
        QFile blocker(home_->path() + u"/.quorlin/journal"_s);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const Run refused = cli(QStringList {u"rename"_s, u"a.txt"_s} + ADD_SUFFIX, tree.path());
        QCOMPARE(refused.code, 2);
        QCOMPARE(refused.out, QByteArray());
        QVERIFY2(refused.err.startsWith("quorlin-cli: cannot write the journal in "), refused.err);
        QVERIFY(refused.err.contains("nothing was renamed (--no-journal renames without a record)"));
        QCOMPARE(tree.names(), QStringList {u"a.txt"_s});

        const Run unrecorded
            = cli(QStringList {u"rename"_s, u"--no-journal"_s, u"a.txt"_s} + ADD_SUFFIX, tree.path());
        QCOMPARE(unrecorded.code, 0);
        QCOMPARE(tree.names(), QStringList {u"a_r.txt"_s});
    }

private:
    std::optional<QTemporaryDir> home_;
    std::optional<QTemporaryDir> logs_;
};

QTEST_GUILESS_MAIN(TestCliJournal)
#include "tst_cli_journal.moc"
