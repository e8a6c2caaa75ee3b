#include "core/tst_file_ops_fixtures.h"
#include "support/named_pipe.h"
#include "support/temp_tree.h"

#include <QRegularExpression>
#include <QtTest>

using namespace quorlin::test;
using namespace Qt::StringLiterals;

namespace {

ProcessResult cli(const QStringList& args, const QString& working_dir = {})
{
    return run_program(built_program(u"quorlin-cli"_s), args, working_dir);
}

QString read_text(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The log with every "[date time]" made the same, for comparing.
QString without_times(QString log)
{
    static const QRegularExpression stamp(u"\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\]"_s);
    return log.replace(stamp, u"[T]"_s);
}

const QStringList REPLACE_X_BY_Y {
    u"--set"_s, u"replace_enabled=true"_s, u"--set"_s, u"replace_find=x"_s, u"--set"_s, u"replace_with=y"_s};

} // namespace

// quorlin-cli rename, run as a separate process on temporary folders.
class TestCliRename : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        logs_.emplace(); // a log folder of each test's own
        QVERIFY(logs_->isValid());
        qputenv("QUORLIN_LOG_DIR", QFile::encodeName(logs_->path()));
    }

    void renames_logs_and_writes_undo_script()
    {
        TempTree tree;
        for (const QString& name : {u"x1.txt"_s, u"x2.txt"_s, u"y2.txt"_s, u"keep.txt"_s})
            tree.file(name, name.toUtf8());
        const ProcessResult r
            = cli(QStringList {u"rename"_s, u"--json"_s, u"--undo-script"_s, tree.at(u"undo.sh"_s)}
                    + REPLACE_X_BY_Y + QStringList {u"x1.txt"_s, u"keep.txt"_s, u"x2.txt"_s},
                tree.path());
        QCOMPARE(r.exit_code, 1);
        QCOMPARE(QString::fromUtf8(r.out),
            u"[\n"
            u"  {\"path\": \"x1.txt\", \"new_path\": \"%1/y1.txt\", \"status\": \"success\", \"message\": "
            u"\"成功\"},\n"
            u"  {\"path\": \"keep.txt\", \"new_path\": \"%1/keep.txt\", \"status\": \"unchanged\", "
            u"\"message\": \"无变化\"},\n"
            u"  {\"path\": \"x2.txt\", \"new_path\": \"%1/y2.txt\", \"status\": \"failed\", \"message\": "
            u"\"目标文件已存在\"}\n"
            u"]\n"_s.arg(tree.path()));
        QCOMPARE(tree_listing(tree.path()).filter(u".txt="_s),
            (QStringList {
                u"keep.txt=keep.txt"_s, u"x2.txt=x2.txt"_s, u"y1.txt=x1.txt"_s, u"y2.txt=y2.txt"_s}));

        const QStringList logs = QDir(logs_->path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(logs.size(), 2);
        QVERIFY(logs.at(0).startsWith(u"error_"_s) && logs.at(1).startsWith(u"operations_"_s));
        const QString rule(60, u'=');
        QCOMPARE(without_times(read_text(logs_->filePath(logs.at(1)))),
            u"\n"_s + rule + u"\n[T] 开始Quorlin - 共 3 个文件\n"_s + rule
                + u"\n[T] ✓ 成功 | x1.txt → y1.txt | 成功\n"
                  u"[T] ✓ 成功 | keep.txt → keep.txt | 无变化\n"
                  u"[T] ✗ 失败 | x2.txt → y2.txt | 目标文件已存在\n"_s
                + rule + u"\n[T] Quorlin完成 - 成功: 1, 失败: 1\n"_s + rule + u"\n\n"_s);

        QCOMPARE(run_program(u"sh"_s, {tree.at(u"undo.sh"_s)}).exit_code, 0);
        QCOMPARE(tree_listing(tree.path()).filter(u".txt="_s),
            (QStringList {
                u"keep.txt=keep.txt"_s, u"x1.txt=x1.txt"_s, u"x2.txt=x2.txt"_s, u"y2.txt=y2.txt"_s}));
    }

    // The printed messages follow the language; the logs keep the Chinese
    // texts that other programs read.
    void english_messages_leave_the_logs_chinese()
    {
        TempTree tree;
        for (const QString& name : {u"x1.txt"_s, u"x2.txt"_s, u"y2.txt"_s, u"keep.txt"_s})
            tree.file(name, name.toUtf8());
        qputenv("QUORLIN_LANG", "en");
        const ProcessResult r = cli(QStringList {u"rename"_s} + REPLACE_X_BY_Y
                + QStringList {u"x1.txt"_s, u"keep.txt"_s, u"x2.txt"_s},
            tree.path());
        qunsetenv("QUORLIN_LANG");
        QCOMPARE(r.exit_code, 1);
        QCOMPARE(QString::fromUtf8(r.out),
            u"x1.txt\t%1/y1.txt\tsuccess\tSucceeded\n"
            u"keep.txt\t%1/keep.txt\tunchanged\tUnchanged\n"
            u"x2.txt\t%1/y2.txt\tfailed\tThe target file already exists\n"_s.arg(tree.path()));
        const QStringList logs = QDir(logs_->path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(logs.size(), 2);
        QVERIFY(read_text(logs_->filePath(logs.at(1))).contains(u"| x2.txt → y2.txt | 目标文件已存在\n"_s));
    }

    // A pattern that cannot be used renames nothing by itself, and says so
    // before the results.
    void unusable_regex_warns_and_renames_the_rest()
    {
        TempTree tree;
        tree.file(u"x1.txt"_s, "one");
        qputenv("QUORLIN_LANG", "en");
        const ProcessResult r = cli(
            QStringList {u"rename"_s, u"--set"_s, u"regex_enabled=true"_s, u"--set"_s, u"regex_pattern=[x"_s}
                + REPLACE_X_BY_Y + QStringList {u"x1.txt"_s},
            tree.path());
        qunsetenv("QUORLIN_LANG");
        QCOMPARE(r.exit_code, 0);
        QCOMPARE(r.err,
            QByteArray(
                "quorlin-cli: the regex pattern cannot be compiled at offset 2: missing terminating ] for "
                "character class; names are left unchanged by that step\n"));
        QCOMPARE(QString::fromUtf8(r.out), u"x1.txt\t%1/y1.txt\tsuccess\tSucceeded\n"_s.arg(tree.path()));
        QCOMPARE(tree_listing(tree.path()).filter(u"one"_s), QStringList {u"y1.txt=one"_s});
    }

    void copies_into_new_folder()
    {
        TempTree tree;
        tree.file(u"x1.txt"_s, "one");
        QFile paths(tree.at(u"paths"_s));
        QVERIFY(paths.open(QIODevice::WriteOnly));
        paths.write(tree.at(u"x1.txt"_s).toUtf8() + '\n');
        paths.close();
        const ProcessResult r = cli(QStringList {u"rename"_s, u"--to"_s, tree.at(u"out/new"_s), u"--copy"_s,
                                        u"--paths-from"_s, paths.fileName()}
            + REPLACE_X_BY_Y);
        QCOMPARE(r.exit_code, 0);
        QCOMPARE(QString::fromUtf8(r.out),
            tree.at(u"x1.txt"_s) + u'\t' + tree.at(u"out/new/y1.txt"_s) + u"\tsuccess\t成功\n"_s);
        QCOMPARE(tree_listing(tree.path()).filter(u"one"_s),
            (QStringList {u"out/new/y1.txt=one"_s, u"x1.txt=one"_s}));
    }

    // Saving the script over a file of the batch would lose that file.
    void undo_script_never_replaces_an_entry()
    {
        TempTree tree;
        tree.file(u"x1.txt"_s, "one");
        const ProcessResult at_entry = cli(QStringList {u"rename"_s, u"--undo-script"_s, u"x1.txt"_s}
                + REPLACE_X_BY_Y + QStringList {u"x1.txt"_s},
            tree.path());
        QCOMPARE(at_entry.exit_code, 2);
        QVERIFY2(at_entry.err.contains("is one of the entries"), at_entry.err.constData());
        QCOMPARE(tree_listing(tree.path()), QStringList {u"x1.txt=one"_s});

        const ProcessResult at_new_name = cli(QStringList {u"rename"_s, u"--undo-script"_s, u"y1.txt"_s}
                + REPLACE_X_BY_Y + QStringList {u"x1.txt"_s},
            tree.path());
        QCOMPARE(at_new_name.exit_code, 1);
        QVERIFY2(at_new_name.err.contains("would replace"), at_new_name.err.constData());
        QCOMPARE(tree_listing(tree.path()), QStringList {u"y1.txt=one"_s});
    }

    void bad_arguments_touch_nothing_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("copy without folder") << QStringList {u"--copy"_s} << u"--copy needs --to"_s;
        QTest::newRow("empty folder") << QStringList {u"--to"_s, u" "_s} << u"--to needs a folder"_s;
        QTest::newRow("rule file is a pipe")
            << QStringList {u"--rules"_s, pipe_.path()} << pipe_.path() + u": 不是普通文件"_s;
        QTest::newRow("unknown order")
            << QStringList {u"--order"_s, u"random"_s} << u"--order takes given or reverse, not random"_s;
        QTest::newRow("unwritable undo script") << QStringList {u"--undo-script"_s, u"/nonexistent/undo.sh"_s}
                                                << u"cannot write the undo script"_s;
    }
    void bad_arguments_touch_nothing()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        TempTree tree;
        tree.file(u"x1.txt"_s, "one");
        const ProcessResult r
            = cli(QStringList {u"rename"_s} + options + REPLACE_X_BY_Y + QStringList {tree.at(u"x1.txt"_s)});
        QCOMPARE(r.exit_code, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        QCOMPARE(tree_listing(tree.path()), QStringList {u"x1.txt=one"_s});
        QCOMPARE(QDir(logs_->path()).entryList(QDir::Files), QStringList());
    }

    // 1.txt and 2.txt numbered from 2: the planned order renames 2.txt first;
    // the table order fails 1.txt, the reverse table order succeeds too.
    void order_of_a_chain_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QStringList>("listing");
        const QStringList done {u"2.txt=1"_s, u"3.txt=2"_s};
        QTest::newRow("planned") << QStringList {} << 0 << done;
        QTest::newRow("given") << QStringList {u"--order"_s, u"given"_s} << 1
                               << QStringList {u"1.txt=1"_s, u"3.txt=2"_s};
        QTest::newRow("reverse") << QStringList {u"--order"_s, u"reverse"_s} << 0 << done;
    }
    void order_of_a_chain()
    {
        QFETCH(QStringList, order);
        QFETCH(int, exit_code);
        QFETCH(QStringList, listing);
        TempTree tree;
        tree.file(u"1.txt"_s, "1");
        tree.file(u"2.txt"_s, "2");
        const QStringList numbered {u"--set"_s, u"name_enabled=true"_s, u"--set"_s, u"name_mode=remove"_s,
            u"--set"_s, u"numbering_enabled=true"_s, u"--set"_s, u"numbering_mode=prefix"_s, u"--set"_s,
            u"numbering_start=2"_s};
        const ProcessResult r = cli(
            QStringList {u"rename"_s} + order + numbered + QStringList {u"1.txt"_s, u"2.txt"_s}, tree.path());
        QCOMPARE(r.exit_code, exit_code);
        QCOMPARE(tree_listing(tree.path()), listing);
    }

    // a and A swapped by inverting the case: a cycle on a case-sensitive
    // folder, through a temporary name that the log and the undo script show.
    void case_swap_through_a_temporary_name()
    {
        TempTree tree;
        tree.file(u"a"_s, "small");
        tree.file(u"A"_s, "capital");
        const ProcessResult r
            = cli({u"rename"_s, u"--set"_s, u"case_enabled=true"_s, u"--set"_s, u"case_mode=invert"_s,
                      u"--undo-script"_s, tree.at(u"undo.sh"_s), u"a"_s, u"A"_s},
                tree.path());
        QCOMPARE(r.exit_code, 0);
        QCOMPARE(
            QString::fromUtf8(r.out), u"a\t%1/A\tsuccess\t成功\nA\t%1/a\tsuccess\t成功\n"_s.arg(tree.path()));
        QCOMPARE(read_text(tree.at(u"A"_s)) + u' ' + read_text(tree.at(u"a"_s)), u"small capital"_s);
        const QStringList logs = QDir(logs_->path()).entryList({u"operations_*"_s}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        static const QRegularExpression temporary(u"\\.quorlin-[0-9a-f]+-0"_s);
        const QString log
            = without_times(read_text(logs_->filePath(logs.first()))).replace(temporary, u"~"_s);
        QVERIFY2(log.contains(
                     u"[T] ✓ 成功 | a → ~ | 成功\n[T] ✓ 成功 | A → a | 成功\n[T] ✓ 成功 | ~ → A | 成功\n"_s),
            qPrintable(log));
        QCOMPARE(run_program(u"/bin/sh"_s, {tree.at(u"undo.sh"_s)}).exit_code, 0);
        QCOMPARE(read_text(tree.at(u"a"_s)) + u' ' + read_text(tree.at(u"A"_s)), u"small capital"_s);
        QCOMPARE(tree.names(), (QStringList {u"A"_s, u"a"_s, u"undo.sh"_s}));
    }

    // The usage at the top of the help names every option the help describes.
    void usage_names_every_option()
    {
        const ProcessResult r = cli({u"--help"_s});
        QCOMPARE(r.exit_code, 0);
        const QString help = QString::fromUtf8(r.out);
        const QString usage = help.left(help.indexOf(u"\n\n"_s));
        const QString options = help.mid(help.indexOf(u"\nOptions:\n"_s));
        static const QRegularExpression described(u"\n  (--[a-z-]+)"_s);
        QStringList missing;
        for (const QRegularExpressionMatch& m : described.globalMatch(options))
            if (!usage.contains(u'[' + m.captured(1)))
                missing << m.captured(1);
        QCOMPARE(missing, QStringList());
    }

    // Installed where the user cannot write, the log goes to the home folder.
    void log_falls_back_to_home_folder()
    {
        TempTree home;
        QFile::setPermissions(home.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::WriteOther | QFileDevice::ExeOther);
        const QString file = home.file(u"x1.txt"_s, "one");
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOther);
        const ProcessResult r = run_program(u"setpriv"_s,
            QStringList {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, u"env"_s, u"-u"_s,
                u"QUORLIN_LOG_DIR"_s, u"HOME="_s + home.path(), built_program(u"quorlin-cli"_s), u"rename"_s}
                + REPLACE_X_BY_Y + QStringList {file});
        QCOMPARE(r.exit_code, 0);
        const QStringList logs = QDir(home.at(u".quorlin/logs"_s)).entryList(QDir::Files, QDir::Name);
        QCOMPARE(logs.size(), 2);
        QVERIFY(read_text(home.at(u".quorlin/logs/"_s) + logs.at(1)).contains(u"x1.txt → y1.txt | 成功"_s));
    }

private:
    std::optional<QTemporaryDir> logs_;
    TempTree pipes_;
    NamedPipe pipe_ {pipes_.at(u"pipe.json"_s)};
};

QTEST_GUILESS_MAIN(TestCliRename)
#include "tst_cli_rename.moc"
