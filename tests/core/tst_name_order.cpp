#include "core/text/name_order.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

class TestNameOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void order_data();
    void order();
};

void TestNameOrder::order_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("case ignored") << u"apple"_s << u"Banana"_s;
    QTest::newRow("case ties by code point") << u"Apple"_s << u"apple"_s;
    QTest::newRow("case tie before a non-ASCII part") << u"Aé"_s << u"aÉ"_s;
    QTest::newRow("prefix first") << u"file"_s << u"File 2"_s;
    QTest::newRow("digits as text") << u"file 10"_s << u"file 9"_s;
    QTest::newRow("punctuation by code point") << u"a.txt"_s << u"alpha"_s;
    QTest::newRow("accented letters fold") << u"École"_s << u"ézard"_s;
    QTest::newRow("Greek folds") << u"Σίσυφος"_s << u"σοφία"_s;
    QTest::newRow("beyond the BMP folds") << u"\U00010400b"_s << u"\U00010428c"_s;
    // U+FF41 lies below U+10000, though its UTF-16 unit sorts above a surrogate.
    QTest::newRow("code points, not UTF-16 units") << u"\uFF41"_s << u"\U00010000"_s;
    QTest::newRow("CJK by code point") << u"一月"_s << u"二月"_s;
}

void TestNameOrder::order()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(compare_names(first, second) < 0);
    QVERIFY(compare_names(second, first) > 0);
    QCOMPARE(compare_names(first, first), 0);
    QVERIFY(name_order_less(first, second));
    QVERIFY(!name_order_less(second, first));
}

QTEST_APPLESS_MAIN(TestNameOrder)
#include "tst_name_order.moc"
