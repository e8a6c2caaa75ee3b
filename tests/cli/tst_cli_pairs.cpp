#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"

#include <QtTest>

using namespace quorlin::test;
using namespace Qt::StringLiterals;

namespace {

ProcessResult cli(const QStringList& args, const QString& working_dir)
{
    return run_program(built_program(u"quorlin-cli"_s), args, working_dir);
}

} // namespace

// quorlin-cli preview and rename with new names from a pair file.
class TestCliPairs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        logs_.emplace();
        QVERIFY(logs_->isValid());
        qputenv("QUORLIN_LOG_DIR", QFile::encodeName(logs_->path()));
    }

    // Each file holds its own old name, so the listing shows where every content went.
    void rename_by_pairs_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("pairs_file");
        QTest::addColumn<QByteArray>("pairs");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QStringList>("listing");

        QTest::newRow("swap, no paths: the file's old names are the entries")
            << QStringList {u"a.txt"_s, u"b.txt"_s} << QByteArray("pairs.txt")
            << QByteArray("a.txt\tb.txt\nb.txt\ta.txt\n") << QStringList {} << 0
            << QStringList {u"a.txt=b.txt"_s, u"b.txt=a.txt"_s};
        QTest::newRow("3-cycle by paths")
            << QStringList {u"a"_s, u"b"_s, u"c"_s} << QByteArray("pairs.txt")
            << QByteArray("a -> b\nb -> c\nc -> a\n") << QStringList {u"c"_s, u"b"_s, u"a"_s} << 0
            << QStringList {u"a=c"_s, u"b=a"_s, u"c=b"_s};
        QTest::newRow("CSV with a header and quotes")
            << QStringList {u"a,1.txt"_s, u"b.txt"_s} << QByteArray("list.csv")
            << QByteArray("\"old\",\"new\"\r\n\"a,1.txt\",\"say \"\"hi\"\".txt\"\r\nb.txt,c.txt\r\n")
            << QStringList {} << 0 << QStringList {u"c.txt=b.txt"_s, u"say \"hi\".txt=a,1.txt"_s};
        QTest::newRow("rules name the entries the file does not")
            << QStringList {u"a.txt"_s, u"b.txt"_s} << QByteArray("pairs.txt") << QByteArray("a.txt|z.txt\n")
            << QStringList {u"--set"_s, u"case_enabled=true"_s, u"--set"_s, u"case_mode=upper"_s, u"a.txt"_s,
                   u"b.txt"_s}
            << 0 << QStringList {u"B.txt=b.txt"_s, u"z.txt=a.txt"_s};
        QTest::newRow("a taken target stays untouched")
            << QStringList {u"a.txt"_s, u"taken.txt"_s} << QByteArray("pairs.txt")
            << QByteArray("a.txt|taken.txt\n") << QStringList {u"a.txt"_s} << 1
            << QStringList {u"a.txt=a.txt"_s, u"taken.txt=taken.txt"_s};
    }

    void rename_by_pairs()
    {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, pairs_file);
        QFETCH(QByteArray, pairs);
        QFETCH(QStringList, args);
        QFETCH(int, exit_code);
        QFETCH(QStringList, listing);
        TempTree tree;
        for (const QString& name : files)
            tree.file(u"d/"_s + name, name.toUtf8());
        const QString pair_path = tree.file(QString::fromUtf8(pairs_file), pairs);
        const ProcessResult r
            = cli(QStringList {u"rename"_s, u"--pairs"_s, pair_path} + args, tree.at(u"d"_s));
        QCOMPARE(r.exit_code, exit_code);
        QCOMPARE(tree_listing(tree.at(u"d"_s)), listing);
    }

    void preview_marks_conflicts_and_lists_unmatched_pairs()
    {
        TempTree tree;
        for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"taken.txt"_s})
            tree.file(name, name.toUtf8());
        const QString pairs
            = tree.file(u"pairs.txt"_s, "a.txt|b.txt\nb.txt|taken.txt\nmissing.txt|x\nsub/q|r\n");
        const ProcessResult r
            = cli({u"preview"_s, u"--json"_s, u"--check"_s, u"--pairs"_s, pairs, u"a.txt"_s, u"b.txt"_s},
                tree.path());
        QCOMPARE(r.exit_code, 1);
        QCOMPARE(QString::fromUtf8(r.out),
            u"[\n"
            u"  {\"path\": \"a.txt\", \"new_name\": \"b.txt\", \"conflict\": {\"kind\": \"exists\", "
            u"\"with\": "
            u"\"b.txt\"}},\n"
            u"  {\"path\": \"b.txt\", \"new_name\": \"taken.txt\", \"conflict\": {\"kind\": \"exists\", "
            u"\"with\": \"%1/taken.txt\"}}\n"
            u"]\n"_s.arg(tree.path()));
        QVERIFY2(QString::fromUtf8(r.err).startsWith(
                     u"quorlin-cli: 2 pairs name no entry:\n  missing.txt\n  sub/q\n"_s),
            r.err.constData());
    }

    // c waits for a's name, a for a name held outside the batch: both stay,
    // and the log keeps the order of the entries; another taken name is
    // found by the rename itself, the free one is renamed.
    void chain_to_a_taken_name_stays_in_order()
    {
        TempTree tree;
        for (const QString& name : {u"a"_s, u"c"_s, u"d"_s, u"f"_s, u"held"_s, u"held2"_s})
            tree.file(u"d/"_s + name, name.toUtf8());
        const QString pairs = tree.file(u"pairs.txt"_s, "c|a\na|held\nd|held2\nf|g\n");
        const ProcessResult r = cli({u"rename"_s, u"--pairs"_s, pairs}, tree.at(u"d"_s));
        QCOMPARE(r.exit_code, 1);
        const QString d = tree.at(u"d"_s);
        QCOMPARE(QString::fromUtf8(r.out),
            u"c\t%1/a\tfailed\t目标文件已存在\na\t%1/held\tfailed\t目标文件已存在\n"
            u"d\t%1/held2\tfailed\t目标文件已存在\nf\t%1/g\tsuccess\t成功\n"_s.arg(d));
        QCOMPARE(tree_listing(d),
            (QStringList {u"a=a"_s, u"c=c"_s, u"d=d"_s, u"g=f"_s, u"held2=held2"_s, u"held=held"_s}));
        const QStringList logs = QDir(logs_->path()).entryList({u"operations_*"_s}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        QFile log(logs_->filePath(logs.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        const QStringList lines = text.split(u'\n').filter(u" | "_s);
        QCOMPARE(lines.size(), 4);
        const QStringList expected {u"✗ 失败 | c → a | 目标文件已存在"_s,
            u"✗ 失败 | a → held | 目标文件已存在"_s, u"✗ 失败 | d → held2 | 目标文件已存在"_s,
            u"✓ 成功 | f → g | 成功"_s};
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines.at(i).endsWith(expected.at(i)), qPrintable(lines.at(i)));
    }

    void unreadable_pair_file_touches_nothing()
    {
        TempTree tree;
        tree.file(u"a.txt"_s, "a");
        const QString pairs = tree.file(u"bad.txt"_s, "a.txt|\xff.txt\n");
        const ProcessResult r = cli({u"rename"_s, u"--pairs"_s, pairs, u"a.txt"_s}, tree.path());
        QCOMPARE(r.exit_code, 2);
        QVERIFY(QString::fromUtf8(r.err).contains(u"第 1 行不是有效的 UTF-8 文本"_s));
        QVERIFY(QFile::exists(tree.at(u"a.txt"_s)));
    }

private:
    std::optional<QTemporaryDir> logs_;
};

QTEST_GUILESS_MAIN(TestCliPairs)
#include "tst_cli_pairs.moc"
