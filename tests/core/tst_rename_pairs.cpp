#include "core/names/rename_pairs.h"
#include "support/named_pipe.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

using Pairs = QList<RenamePair>;
Q_DECLARE_METATYPE(quorlin::RenamePair)

namespace QTest {
template <> char* toString(const RenamePair& pair)
{
    return QTest::toString(u"(\""_s + pair.old_name + u"\", \""_s + pair.new_name + u"\")"_s);
}
} // namespace QTest

class TestRenamePairs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void line_data();
    void line();
    void file_data();
    void file();
    void invalid_utf8_keeps_earlier_lines();
    void unreadable_file();
    void matching_rows();
    void csv_data();
    void csv();
    void csv_file_header_and_paths();

private:
    QTemporaryDir dir;
    QString write(const QByteArray& bytes);
};

QString TestRenamePairs::write(const QByteArray& bytes)
{
    const QString path = dir.filePath(u"pairs.txt"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the pair file");
    return path;
}

void TestRenamePairs::line_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("has_pair");
    QTest::addColumn<RenamePair>("pair");

    const auto pair = [](const QString& old_name, const QString& new_name) {
        return RenamePair {old_name, new_name};
    };
    QTest::newRow("tab") << u"a.txt\tb.txt"_s << true << pair(u"a.txt"_s, u"b.txt"_s);
    QTest::newRow("bar") << u"a.txt|b.txt"_s << true << pair(u"a.txt"_s, u"b.txt"_s);
    QTest::newRow("arrow, parts trimmed") << u"a.txt -> b.txt"_s << true << pair(u"a.txt"_s, u"b.txt"_s);
    QTest::newRow("comma") << u"a.txt,b.txt"_s << true << pair(u"a.txt"_s, u"b.txt"_s);
    QTest::newRow("bar before comma") << u"a.txt|b,c.txt"_s << true << pair(u"a.txt"_s, u"b,c.txt"_s);
    QTest::newRow("tab before comma") << u"a,b\tc"_s << true << pair(u"a,b"_s, u"c"_s);
    QTest::newRow("bar before arrow") << u"a->b|c"_s << true << pair(u"a->b"_s, u"c"_s);
    QTest::newRow("first occurrence") << u"a|b|c"_s << true << pair(u"a"_s, u"b|c"_s);
    QTest::newRow("unicode white space trimmed")
        << u"\u3000 a b.txt\u00a0|\u2003b.txt \u3000"_s << true << pair(u"a b.txt"_s, u"b.txt"_s);
    QTest::newRow("empty old name") << u"|b"_s << true << pair(QString(), u"b"_s);
    QTest::newRow("empty new name") << u"a|"_s << true << pair(u"a"_s, QString());
    QTest::newRow("trailing tab trimmed away") << u"a.txt\t"_s << false << RenamePair {};
    QTest::newRow("no separator") << u"a-b.txt"_s << false << RenamePair {};
    QTest::newRow("comment") << u"# a|b"_s << false << RenamePair {};
    QTest::newRow("indented comment") << u"  \t# a|b"_s << false << RenamePair {};
    QTest::newRow("blank") << u" \u3000 "_s << false << RenamePair {};
}

void TestRenamePairs::line()
{
    QFETCH(QString, line);
    QFETCH(bool, has_pair);
    QFETCH(RenamePair, pair);
    const std::optional<RenamePair> parsed = parse_pair_line(line);
    QCOMPARE(parsed.has_value(), has_pair);
    if (has_pair)
        QCOMPARE(*parsed, pair);
}

void TestRenamePairs::file_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Pairs>("pairs");

    QTest::newRow("mixed line ends, no final end")
        << QByteArray("a|1\r\nb|2\rc|3\nd|4")
        << Pairs {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}};
    QTest::newRow("byte-order mark is not part of the first name") << QByteArray("\xEF\xBB\xBF"
                                                                                 "a.txt|b.txt\n")
                                                                   << Pairs {{u"a.txt"_s, u"b.txt"_s}};
    QTest::newRow("byte-order mark before a comment")
        << QByteArray("\xEF\xBB\xBF# old|new\nx|y\n") << Pairs {{u"x"_s, u"y"_s}};
    QTest::newRow("empty lines and comments skipped")
        << QByteArray("\n\n# c|d\n\xe7\x85\xa7\xe7\x89\x87.jpg -> \xe6\x96\xb0.jpg\n\n")
        << Pairs {{u"照片.jpg"_s, u"新.jpg"_s}};
    QTest::newRow("empty file") << QByteArray() << Pairs {};
}

void TestRenamePairs::file()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Pairs, pairs);
    const PairFileRead read = read_pair_file(write(bytes));
    QCOMPARE(read.error, std::nullopt);
    QCOMPARE(read.pairs, pairs);
}

void TestRenamePairs::invalid_utf8_keeps_earlier_lines()
{
    const PairFileRead read = read_pair_file(write("a|1\nb|\xff\xfe\nc|3\n"));
    QCOMPARE(read.pairs, (Pairs {{u"a"_s, u"1"_s}}));
    QVERIFY(read.error.has_value());
    QVERIFY(read.error->contains(u"2"_s));
}

void TestRenamePairs::unreadable_file()
{
    QVERIFY(read_pair_file(dir.filePath(u"missing.txt"_s)).error.has_value());
    QCOMPARE(read_pair_file(dir.path()).error, u"不是普通文件"_s);
    QCOMPARE(read_pair_file(u"/dev/null"_s).error, u"不是普通文件"_s);
    // Opening a pipe would wait for a writer for ever.
    const NamedPipe fifo(dir.filePath(u"pipe"_s));
    QVERIFY(fifo.made());
    QCOMPARE(read_pair_file(fifo.path()).error, u"不是普通文件"_s);
}

void TestRenamePairs::matching_rows()
{
    // Row 2 has no name cell and so is not listed.
    const QList<PairTarget> targets = {{0, u"a.txt"_s, u"/f/a.txt"_s}, {1, u"📁 dir"_s, u"/f/dir"_s},
        {3, u"a.txt"_s, u"/f/sub/a.txt"_s}, {4, u"B.txt"_s, u"/f/B.txt"_s}};
    const Pairs pairs = {{u"a.txt"_s, u"x"_s}, {u"b.txt"_s, u"case counts"_s}, {u"📁 dir"_s, u"z"_s},
        {u"dir"_s, u"relative to the folder"_s}, {u"a.txt"_s, u"q"_s}, {u"B.txt"_s, u"w"_s},
        {u"/f/sub/a.txt"_s, u"full path"_s}, {u"sub/a.txt"_s, u"relative path"_s},
        {u"/g/a.txt"_s, u"other"_s}};
    const PairMatches matched = match_pairs(targets, pairs, u"/f"_s);
    QCOMPARE(matched.matches,
        (QList<RowName> {{0, u"x"_s}, {1, u"z"_s}, {1, u"relative to the folder"_s}, {0, u"q"_s}, {4, u"w"_s},
            {3, u"full path"_s}, {3, u"relative path"_s}}));
    QCOMPARE(matched.unmatched, (Pairs {{u"b.txt"_s, u"case counts"_s}, {u"/g/a.txt"_s, u"other"_s}}));
}

void TestRenamePairs::csv_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pairs>("pairs");
    QTest::newRow("plain, CRLF, trimmed")
        << u"a.txt, b.txt\r\nc,d\n"_s << Pairs {{u"a.txt"_s, u"b.txt"_s}, {u"c"_s, u"d"_s}};
    QTest::newRow("quoted comma and quote")
        << u"\"a, \"\"x\"\".txt\",\"b.txt\"\n"_s << Pairs {{u"a, \"x\".txt"_s, u"b.txt"_s}};
    QTest::newRow("quoted keeps spaces") << u"\" a \",\"b \""_s << Pairs {{u" a "_s, u"b "_s}};
    QTest::newRow("line break inside quotes") << u"\"a\nb\",c\n"_s << Pairs {{u"a\nb"_s, u"c"_s}};
    QTest::newRow("third column ignored, one cell skipped")
        << u"a,b,c\nonly\n\n"_s << Pairs {{u"a"_s, u"b"_s}};
    QTest::newRow("CJK") << u"照片.jpg,\"新,照片.jpg\""_s << Pairs {{u"照片.jpg"_s, u"新,照片.jpg"_s}};
}

void TestRenamePairs::csv()
{
    QFETCH(QString, text);
    QFETCH(Pairs, pairs);
    QCOMPARE(parse_csv_pairs(text), pairs);
}

void TestRenamePairs::csv_file_header_and_paths()
{
    const QString path = dir.filePath(u"list.CSV"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF\"old name\",\"new name\"\r\n\"a,1.txt\",b.txt\r\nmissing.txt,c.txt\r\n");
    file.close();
    const PairFileRead read = read_pair_file(path);
    QVERIFY(read.may_have_header);
    const QList<PairTarget> targets = {{0, u"a,1.txt"_s, u"/f/a,1.txt"_s}};
    const PairMatches matched = match_pairs(targets, read.pairs, u"/f"_s, read.may_have_header);
    QCOMPARE(matched.matches, (QList<RowName> {{0, u"b.txt"_s}}));
    QCOMPARE(matched.unmatched, (Pairs {{u"missing.txt"_s, u"c.txt"_s}}));

    // A first record that names an entry is a pair, not a header.
    const PairMatches first = match_pairs(targets, {{u"a,1.txt"_s, u"x"_s}}, u"/f"_s, true);
    QCOMPARE(first.matches, (QList<RowName> {{0, u"x"_s}}));
}

QTEST_GUILESS_MAIN(TestRenamePairs)
#include "tst_rename_pairs.moc"
