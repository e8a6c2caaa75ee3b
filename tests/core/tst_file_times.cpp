#include "core/engine/rename_engine.h"
#include "core/fs/file_sort.h"
#include "core/fs/file_status.h"
#include "support/temp_tree.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// Times read from the file system, for every date a file system can hold:
// as the table shows them, as the date sort orders them and as the
// auto-date step writes them.
class TestFileTimes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qputenv("TZ", "UTC"); }

    void far_dates_data()
    {
        QTest::addColumn<QDateTime>("modified");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("date_step");
        const auto at = [](int y, int mo, int d, int h, int mi, int s, int ms) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        QTest::newRow("2300") << at(2300, 1, 1, 0, 0, 0, 0) << u"2300-01-01 00:00"_s
                              << u"23000101 000000.000000"_s;
        QTest::newRow("9999") << at(9999, 12, 31, 23, 59, 58, 250) << u"9999-12-31 23:59"_s
                              << u"99991231 235958.250000"_s;
        QTest::newRow("2262, past 64-bit nanoseconds")
            << at(2262, 4, 11, 23, 47, 17, 0) << u"2262-04-11 23:47"_s << u"22620411 234717.000000"_s;
        QTest::newRow("1969, a moment before the epoch")
            << at(1969, 12, 31, 23, 59, 59, 500) << u"1969-12-31 23:59"_s << u"19691231 235959.500000"_s;
        QTest::newRow("1600") << at(1600, 2, 29, 12, 0, 0, 0) << u"1600-02-29 12:00"_s
                              << u"16000229 120000.000000"_s;
        QTest::newRow("year 1") << at(1, 1, 1, 0, 0, 1, 0) << u"0001-01-01 00:00"_s
                                << u"00010101 000001.000000"_s;
    }
    void far_dates()
    {
        QFETCH(QDateTime, modified);
        QFETCH(QString, shown);
        QFETCH(QString, date_step);
        const std::unique_ptr<TempTree> tree = tree_keeping_time(modified);
        if (!tree)
            QSKIP("no file system here keeps this date");
        const QString path = tree->file(u"f.txt"_s);
        QVERIFY(TempTree::set_times(path, modified, modified));

        const EntryStatus status = status_of(path, false);
        QVERIFY(status.ok());
        QCOMPARE(format_local_time(status.modified), shown);
        QCOMPARE(TimeFormatter().format(status.accessed), shown);

        RenameEngine engine;
        engine.rules.auto_date_enabled = true;
        engine.rules.auto_date_mode = 1;
        engine.rules.auto_date_pos = 3;
        engine.rules.auto_date_custom = u"%Y%m%d %H%M%S.%f"_s;
        QCOMPARE(engine.preview_rename(path), date_step + u".txt"_s);
    }

    void date_sort_orders_far_dates()
    {
        TempTree tree;
        const QDateTime base(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC);
        const QString y2300 = tree.file(u"a.txt"_s);
        const QString y2200 = tree.file(u"b.txt"_s);
        const QString y2024 = tree.file(u"c.txt"_s);
        QVERIFY(TempTree::set_times(y2300, base, base.addYears(100)));
        QVERIFY(TempTree::set_times(y2200, base, base));
        QVERIFY(TempTree::set_times(y2024, base, base.addYears(-176)));
        if (format_local_time(status_of(y2300, false).modified) != u"2300-01-01 00:00"_s)
            QSKIP("the temporary folder's file system does not keep 2300");
        const SortOutcome sorted = sort_order({y2300, y2200, y2024}, SortKey::Modified, true);
        QCOMPARE(sorted.order, (QList<int> {2, 1, 0}));
    }
};

QTEST_GUILESS_MAIN(TestFileTimes)
#include "tst_file_times.moc"
