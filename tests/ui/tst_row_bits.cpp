#include "ui/main_window/row_bits.h"

#include <QTest>

using namespace quorlin;

class TestRowBits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whole_table_commands_data();
    void whole_table_commands();
    void single_rows();
    void growing_keeps_rows();
};

void TestRowBits::whole_table_commands_data()
{
    QTest::addColumn<int>("rows");
    // Around the 64 rows of one word: the last word's unused bits never count.
    for (const int rows : {0, 1, 63, 64, 65, 130})
        QTest::addRow("%d rows", rows) << rows;
}

void TestRowBits::whole_table_commands()
{
    QFETCH(int, rows);
    RowBits bits;
    bits.resize(rows);
    QCOMPARE(bits.count(), 0);
    bits.fill(true);
    QCOMPARE(bits.count(), rows);
    QCOMPARE(bits.rows().size(), rows);
    QCOMPARE(bits.test(rows), false);

    bits.fill(false);
    bits.set(0, true);
    bits.invert();
    QCOMPARE(bits.count(), std::max(rows - 1, 0));
    QCOMPARE(bits.test(0), false);
    if (rows > 1)
        QCOMPARE(bits.rows().constLast(), rows - 1);
    bits.invert();
    QCOMPARE(bits.rows(), rows > 0 ? QList<int> {0} : QList<int>());
}

void TestRowBits::single_rows()
{
    RowBits bits;
    bits.resize(200);
    for (const int row : {199, 5, 64, 63, 5})
        bits.flip(row);
    QCOMPARE(bits.rows(), (QList<int> {63, 64, 199}));
    QCOMPARE(bits.count(), 3);
    // Rows outside the table change nothing.
    bits.flip(200);
    bits.set(-1, true);
    QCOMPARE(bits.count(), 3);

    RowBits clicked;
    clicked.resize(200);
    clicked.set(64, true);
    clicked.set(100, true);
    bits.unite(clicked);
    QCOMPARE(bits.rows(), (QList<int> {63, 64, 100, 199}));
    QCOMPARE(bits.count(), 4);
}

void TestRowBits::growing_keeps_rows()
{
    RowBits bits;
    bits.resize(10);
    bits.fill(true);
    bits.resize(70);
    QCOMPARE(bits.count(), 10);
    QCOMPARE(bits.test(10), false);
    bits.invert();
    QCOMPARE(bits.rows().constFirst(), 10);
    QCOMPARE(bits.count(), 60);
    bits.invert();
    QCOMPARE(bits.rows(), (QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

QTEST_APPLESS_MAIN(TestRowBits)
#include "tst_row_bits.moc"
