#include "core/text/changed_span.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

class TestChangedSpan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void span_data();
    void span();
};

void TestChangedSpan::span_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("length");
    QTest::newRow("prefix added") << u"holiday.mp4"_s << u"2024_holiday.mp4"_s << qsizetype(0)
                                  << qsizetype(5);
    QTest::newRow("one character changed")
        << u"part 1 - final.mp4"_s << u"part 2 - final.mp4"_s << qsizetype(5) << qsizetype(1);
    QTest::newRow("extension changed") << u"photo.JPG"_s << u"photo.jpg"_s << qsizetype(6) << qsizetype(3);
    QTest::newRow("CJK") << u"第一集.mp4"_s << u"第二集.mp4"_s << qsizetype(1) << qsizetype(1);
    QTest::newRow("repeated letters") << u"aaa"_s << u"aaaa"_s << qsizetype(3) << qsizetype(1);
    // Two characters beyond the BMP that share their high surrogate.
    QTest::newRow("surrogate pair kept whole")
        << u"\U00020000x"_s << u"\U00020001x"_s << qsizetype(0) << qsizetype(2);
    QTest::newRow("characters taken out") << u"a副本.txt"_s << u"a.txt"_s << qsizetype(1) << qsizetype(0);
    QTest::newRow("unchanged") << u"same"_s << u"same"_s << qsizetype(4) << qsizetype(0);
    QTest::newRow("all new") << u"abc"_s << u"xyz"_s << qsizetype(0) << qsizetype(3);
}

void TestChangedSpan::span()
{
    QFETCH(QString, original);
    QFETCH(QString, changed);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, length);
    const TextSpan span = changed_span(original, changed);
    QCOMPARE(span.start, start);
    QCOMPARE(span.length, length);
}

QTEST_APPLESS_MAIN(TestChangedSpan)
#include "tst_changed_span.moc"
