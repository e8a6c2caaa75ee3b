#include "core/batch/undo_script.h"
#include "core/fs/file_ops.h"
#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// Names that a careless script would run, split or misread.
const QStringList AWKWARD_NAMES {
    u"it's here.txt"_s,
    u"two  spaces \"quoted\".txt"_s,
    u"$HOME and ${x}.txt"_s,
    u"`touch pwned` $(touch pwned).txt"_s,
    u"'; touch pwned; '"_s,
    u"line\nbreak.txt"_s,
    u"-n"_s,
    u"back\\slash %s.txt"_s,
    u"中文 名.txt"_s,
};

ProcessResult run_script(const TempTree& tree, const QByteArray& script)
{
    QFile f(tree.at(u"undo_rename.sh"_s));
    f.open(QIODevice::WriteOnly);
    f.write(script);
    f.close();
    return run_program(u"sh"_s, {f.fileName()}, tree.at(u"work"_s));
}

} // namespace

class TestUndoScript : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void batch_file_lists_newest_and_last_renamed_first()
    {
        const QList<RenameBatch> history {
            {{u"C:/d/a.txt"_s, u"C:/d/b.txt"_s}},
            {{u"C:/d/x.txt"_s, u"C:/d/y.txt"_s}, {u"C:/d/100%.txt"_s, u"C:/new/100% done.txt"_s}},
        };
        QCOMPARE(undo_batch_file(history),
            "@echo off\r\nchcp 65001\r\necho 正在撤消重命名...\r\n"
            "ren \"C:\\new\\100%% done.txt\" \"100%%.txt\"\r\n"
            "ren \"C:\\d\\y.txt\" \"x.txt\"\r\n"
            "ren \"C:\\d\\b.txt\" \"a.txt\"\r\n"
            "echo 撤消完成!\r\npause\r\n");
    }

    void shell_script_restores_awkward_names()
    {
        TempTree tree;
        tree.folder(u"work"_s);
        RenameBatch batch;
        for (int i = 0; i < AWKWARD_NAMES.size(); ++i) {
            const QString renamed
                = tree.file(u"renamed_"_s + QString::number(i), AWKWARD_NAMES.at(i).toUtf8());
            batch.append({tree.at(AWKWARD_NAMES.at(i)), renamed});
        }
        const ProcessResult r = run_script(tree, undo_shell_script({batch}));
        QCOMPARE(r.exit_code, 0);
        QStringList expected;
        for (const QString& name : AWKWARD_NAMES)
            expected << name + u'=' + name;
        expected << u"undo_rename.sh="_s + QString::fromUtf8(undo_shell_script({batch})) << u"work/"_s;
        expected.sort();
        QCOMPARE(tree_listing(tree.path()), expected);
    }

    // A backslash is part of a name here: such entries rename, undo in the
    // window and come back through the script like any other.
    void backslash_names_rename_and_undo_both_ways()
    {
        TempTree tree;
        tree.folder(u"work"_s);
        tree.file(u"a\\b.txt"_s, "a\\b");
        tree.file(u"d\\/in.txt"_s, "in");
        const QList<RenameEntry> entries {{tree.at(u"a\\b.txt"_s), 0}, {tree.at(u"d\\"_s), 1}};
        const NewNameFunction new_name = [](const QString& path, qint64) -> QString {
            return u"\\new\\"_s + QFileInfo(path).fileName();
        };
        const QStringList renamed {
            u"\\new\\a\\b.txt=a\\b"_s, u"\\new\\d\\/"_s, u"\\new\\d\\/in.txt=in"_s, u"work/"_s};
        const QStringList original {u"a\\b.txt=a\\b"_s, u"d\\/"_s, u"d\\/in.txt=in"_s, u"work/"_s};
        SystemFileOps ops;

        const RenameBatch batch = run_rename_batch(new_name, entries, {}, ops, nullptr).batch;
        QCOMPARE(tree_listing(tree.path()), renamed);
        QCOMPARE(undo_batch(batch, ops).restored, 2);
        QCOMPARE(tree_listing(tree.path()), original);

        const QByteArray script
            = undo_shell_script({run_rename_batch(new_name, entries, {}, ops, nullptr).batch});
        QCOMPARE(tree_listing(tree.path()), renamed);
        QCOMPARE(run_script(tree, script).exit_code, 0);
        QVERIFY(QFile::remove(tree.at(u"undo_rename.sh"_s)));
        QCOMPARE(tree_listing(tree.path()), original);
    }

    void shell_script_restores_chains_and_never_replaces()
    {
        TempTree tree;
        tree.folder(u"work"_s);
        // First batch: b -> c, then a -> b. Second batch: k -> m; k taken again since.
        tree.file(u"c"_s, "was b");
        tree.file(u"b"_s, "was a");
        tree.file(u"m"_s, "was k");
        tree.file(u"k"_s, "newcomer");
        const QList<RenameBatch> history {
            {{tree.at(u"b"_s), tree.at(u"c"_s)}, {tree.at(u"a"_s), tree.at(u"b"_s)}},
            {{tree.at(u"k"_s), tree.at(u"m"_s)}},
        };
        const ProcessResult r = run_script(tree, undo_shell_script(history));
        QCOMPARE(r.exit_code, 0);
        const QByteArray skipped = "原路径已被占用，跳过: " + tree.at(u"k"_s).toUtf8();
        QVERIFY2(r.err.contains(skipped), r.err.constData());
        const QStringList listing
            = tree_listing(tree.path()).filter(u"was"_s) + tree_listing(tree.path()).filter(u"new"_s);
        QCOMPARE(listing, (QStringList {u"a=was a"_s, u"b=was b"_s, u"m=was k"_s, u"k=newcomer"_s}));
    }

    // A saved script is the whole text or, stopped, nothing: what its path
    // held stays and no temporary file is left beside it.
    void save_is_whole_or_nothing_data()
    {
        QTest::addColumn<int>("stop_after"); // entries written before the stop; -1: none
        QTest::addColumn<bool>("saved");
        QTest::newRow("whole") << -1 << true;
        QTest::newRow("stopped before the first entry") << 0 << false;
        QTest::newRow("stopped midway") << 3 << false;
    }
    void save_is_whole_or_nothing()
    {
        QFETCH(int, stop_after);
        QFETCH(bool, saved);
        TempTree tree;
        const QString path = tree.file(u"undo_rename.sh"_s, "earlier script");
        RenameBatch batch;
        for (int i = 0; i < 10; ++i)
            batch.append({u"/d/old%1"_s.arg(i), u"/d/new%1"_s.arg(i)});
        const QList<RenameBatch> history {batch, {{u"/d/a"_s, u"/d/b"_s}}};
        std::atomic<bool> stop {stop_after == 0};
        qsizetype reported = 0;
        const UndoScriptSave result = save_undo_script(
            native_undo_script(), history, path,
            [&](qsizetype done, const HistoryPair&) {
                reported = done;
                if (done == stop_after)
                    stop.store(true);
            },
            &stop);
        QCOMPARE(result.saved, saved);
        QCOMPARE(result.stopped, !saved);
        QCOMPARE(result.error, QString());
        QCOMPARE(reported, saved ? 11 : stop_after);
        QCOMPARE(tree.names(), QStringList {u"undo_rename.sh"_s});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved ? undo_shell_script(history) : QByteArray("earlier script"));
        QCOMPARE(bool(file.permissions() & QFileDevice::ExeOwner), saved);
    }

    void save_into_a_missing_folder_fails()
    {
        TempTree tree;
        const UndoScriptSave result
            = save_undo_script(native_undo_script(), {{{u"/d/a"_s, u"/d/b"_s}}}, tree.at(u"missing/u.sh"_s));
        QVERIFY(!result.saved && !result.stopped);
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUndoScript)
#include "tst_undo_script.moc"
