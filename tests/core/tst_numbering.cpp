#include "core/engine/rename_engine.h"

#include <QtTest>

#include <limits>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestNumbering : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sequence_data();
    void sequence();
    void number_text_data();
    void number_text();
    void placement_data();
    void placement();
    void indexes_data();
    void indexes();
};

// The numbers given to indexes 0 to 5.
void TestNumbering::sequence_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("restart");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("roman");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("break 3") << 1 << 1 << 3 << 8 << 0
                             << QStringList {u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"2"_s, u"3"_s};
    QTest::newRow("start 10 step 5") << 10 << 5 << 0 << 8 << 0
                                     << QStringList {u"10"_s, u"15"_s, u"20"_s, u"25"_s, u"30"_s, u"35"_s};
    QTest::newRow("counting down") << 2 << -1 << 0 << 8 << 0
                                   << QStringList {u"2"_s, u"1"_s, u"0"_s, u"-1"_s, u"-2"_s, u"-3"_s};
    QTest::newRow("letters from 0") << 0 << 1 << 0 << 15 << 0
                                    << QStringList {u"A"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
    QTest::newRow("Roman from 0") << 0 << 1 << 0 << 0 << 1
                                  << QStringList {u"0"_s, u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"V"_s};
    QTest::newRow("no overflow at the top")
        << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << 0 << 8 << 0
        << QStringList {u"2147483647"_s, u"4294967294"_s, u"6442450941"_s, u"8589934588"_s, u"10737418235"_s,
               u"12884901882"_s};
}

void TestNumbering::sequence()
{
    QFETCH(int, start);
    QFETCH(int, increment);
    QFETCH(int, restart);
    QFETCH(int, type);
    QFETCH(int, roman);
    QFETCH(QStringList, expected);
    RenameEngine engine;
    engine.rules.numbering_mode = 1;
    engine.rules.numbering_start = start;
    engine.rules.numbering_increment = increment;
    engine.rules.numbering_break = restart;
    engine.rules.numbering_type = type;
    engine.rules.numbering_roman = roman;
    QStringList got;
    for (qint64 i = 0; i < 6; ++i)
        got << from_text(engine._apply_numbering(Text(), i));
    QCOMPARE(got, expected);
}

void TestNumbering::number_text_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("roman");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QString>("expected");

    QTest::newRow("decimal padded") << qint64(1) << 8 << 0 << 3 << "001";
    QTest::newRow("padding shorter than the number") << qint64(1234) << 8 << 0 << 3 << "1234";
    QTest::newRow("hex padded") << qint64(255) << 14 << 0 << 3 << "0FF";
    QTest::newRow("binary") << qint64(5) << 0 << 0 << 0 << "101";
    QTest::newRow("base 3") << qint64(5) << 1 << 0 << 0 << "12";
    QTest::newRow("zero in base 7") << qint64(0) << 5 << 0 << 0 << "0";
    QTest::newRow("unknown type is decimal") << qint64(42) << 99 << 0 << 0 << "42";
    QTest::newRow("negative type is decimal") << qint64(42) << -1 << 0 << 0 << "42";
    QTest::newRow("negative in hex") << qint64(-255) << 14 << 0 << 0 << "-FF";
    QTest::newRow("negative padded after the sign") << qint64(-5) << 8 << 0 << 3 << "-05";
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << 14 << 0 << 0
                                   << "-8000000000000000";
    QTest::newRow("letters padded") << qint64(1) << 15 << 0 << 3 << "00A";
    QTest::newRow("letters 26") << qint64(26) << 15 << 0 << 0 << "Z";
    QTest::newRow("letters 27") << qint64(27) << 15 << 0 << 0 << "AA";
    QTest::newRow("letters 52") << qint64(52) << 15 << 0 << 0 << "AZ";
    QTest::newRow("letters 53") << qint64(53) << 15 << 0 << 0 << "BA";
    QTest::newRow("letters 702") << qint64(702) << 15 << 0 << 0 << "ZZ";
    QTest::newRow("letters 703") << qint64(703) << 15 << 0 << 0 << "AAA";
    QTest::newRow("lower letters") << qint64(28) << 16 << 0 << 0 << "ab";
    QTest::newRow("letters below 1") << qint64(-4) << 16 << 0 << 0 << "a";
    QTest::newRow("Roman ignores padding") << qint64(4) << 8 << 1 << 5 << "IV";
    QTest::newRow("Roman 14") << qint64(14) << 8 << 1 << 0 << "XIV";
    QTest::newRow("Roman 3999") << qint64(3999) << 8 << 1 << 0 << "MMMCMXCIX";
    QTest::newRow("Roman above 3999") << qint64(4000) << 8 << 1 << 0 << "4000";
    QTest::newRow("Roman beats the type") << qint64(9) << 15 << 2 << 0 << "ix";
    QTest::newRow("absurd padding is bounded")
        << qint64(7) << 8 << 0 << 1000000000 << QString(QString(254, u'0') + u'7');
}

void TestNumbering::number_text()
{
    QFETCH(qint64, n);
    QFETCH(int, type);
    QFETCH(int, roman);
    QFETCH(int, padding);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.rules.numbering_type = type;
    engine.rules.numbering_roman = roman;
    engine.rules.numbering_padding = padding;
    QCOMPARE(from_text(engine._format_number(n)), expected);
}

void TestNumbering::placement_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("insert_at");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << 0 << 0 << "name.txt";
    QTest::newRow("front") << 1 << 0 << "001_name.txt";
    QTest::newRow("end") << 2 << 0 << "name_001.txt";
    QTest::newRow("both") << 3 << 0 << "001_name_001.txt";
    QTest::newRow("insert") << 4 << 2 << "na001me.txt";
    QTest::newRow("insert beyond the end") << 4 << 99 << "name001.txt";
    QTest::newRow("insert before the start") << 4 << -3 << "001name.txt";
    QTest::newRow("unknown mode") << 5 << 0 << "name.txt";
}

void TestNumbering::placement()
{
    QFETCH(int, mode);
    QFETCH(int, insert_at);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.rules.numbering_enabled = true;
    engine.rules.numbering_mode = mode;
    engine.rules.numbering_padding = 3;
    engine.rules.numbering_separator = QStringLiteral("_");
    engine.rules.numbering_insert_pos = insert_at;
    QCOMPARE(engine.preview_rename(QStringLiteral("/d/name.txt")), expected);
}

// The index each path of a batch gets, by place or by place in its folder.
void TestNumbering::indexes_data()
{
    QTest::addColumn<bool>("per_folder");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<qint64>>("expected");

    const QStringList interleaved {u"/a/x"_s, u"/b/y"_s, u"/a/z"_s, u"/b/w"_s};
    QTest::newRow("by place") << false << interleaved << QList<qint64> {0, 1, 2, 3};
    QTest::newRow("per folder, interleaved") << true << interleaved << QList<qint64> {0, 0, 1, 1};
    QTest::newRow("folders, then their entries")
        << true << QStringList {u"/t/a"_s, u"/t/b"_s, u"/t/a/1"_s, u"/t/a/2"_s, u"/t/b/3"_s}
        << QList<qint64> {0, 1, 0, 1, 0};
    QTest::newRow("a folder written with a separator at its end")
        << true << QStringList {u"/t/a/"_s, u"/t/b"_s, u"/t/a/x"_s} << QList<qint64> {0, 1, 0};
    QTest::newRow("same folder name under two parents")
        << true << QStringList {u"/p/a/x"_s, u"/q/a/y"_s, u"/p/a/z"_s} << QList<qint64> {0, 0, 1};
    QTest::newRow("one folder changes nothing")
        << true << QStringList {u"/d/a"_s, u"/d/b"_s, u"/d/c"_s} << QList<qint64> {0, 1, 2};
    QTest::newRow("no entries") << true << QStringList() << QList<qint64>();
}

void TestNumbering::indexes()
{
    QFETCH(bool, per_folder);
    QFETCH(QStringList, paths);
    QFETCH(QList<qint64>, expected);
    RenameEngine engine;
    engine.rules.numbering_folder = per_folder;
    const NumberingIndexes indexes = engine.numbering_indexes(paths);
    QList<qint64> got;
    for (qsizetype i = 0; i < paths.size(); ++i)
        got.append(indexes.of(i));
    QCOMPARE(got, expected);
    // A place past the batch, such as a row added since, is its own index.
    QCOMPARE(indexes.of(paths.size() + 3), paths.size() + 3);
}

QTEST_GUILESS_MAIN(TestNumbering)
#include "tst_numbering.moc"
