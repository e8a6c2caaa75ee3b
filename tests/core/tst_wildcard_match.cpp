#include "core/text/wildcard_match.h"

#include <QTest>

using namespace quorlin;

class TestWildcardMatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_whole_name_data();
    void matches_whole_name();
    void many_stars_on_a_long_name_end();
};

void TestWildcardMatch::matches_whole_name_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");

    QTest::newRow("star suffix") << "*.jpg"
                                 << "photo.jpg" << true;
    QTest::newRow("star needs the whole name") << "*.jpg"
                                               << "photo.jpg.bak" << false;
    QTest::newRow("star matches nothing") << "photo*"
                                          << "photo" << true;
    QTest::newRow("stars in the middle") << "a*b*c"
                                         << "aXXbYc" << true;
    QTest::newRow("stars, last piece missing") << "a*b*c"
                                               << "aXXbY" << false;
    QTest::newRow("question mark is one character") << "?.txt"
                                                    << "a.txt" << true;
    QTest::newRow("question mark is not two") << "?.txt"
                                              << "ab.txt" << false;
    QTest::newRow("question mark is not none") << "?.txt"
                                               << ".txt" << false;
    QTest::newRow("emoji is one character") << "?.txt"
                                            << "😀.txt" << true;
    QTest::newRow("set") << "[abc]*"
                         << "beta" << true;
    QTest::newRow("set misses") << "[abc]*"
                                << "delta" << false;
    QTest::newRow("negated set") << "[!abc]*"
                                 << "beta" << false;
    QTest::newRow("negated set passes") << "[!abc]*"
                                        << "delta" << true;
    QTest::newRow("range") << "img[0-9].png"
                           << "img7.png" << true;
    QTest::newRow("outside range") << "img[0-9].png"
                                   << "imgx.png" << false;
    QTest::newRow("range of CJK") << "[一-龥]*"
                                  << "中文.txt" << true;
    QTest::newRow("dash at the end is literal") << "[a-]"
                                                << "-" << true;
    QTest::newRow("closing bracket first is a member") << "[]]"
                                                       << "]" << true;
    QTest::newRow("unclosed bracket is literal") << "[abc"
                                                 << "[abc" << true;
    QTest::newRow("unclosed bracket is not a set") << "[abc"
                                                   << "a" << false;
    QTest::newRow("no escape character") << "\\*"
                                         << "\\abc" << true;
    QTest::newRow("letter case counts") << "*.JPG"
                                        << "photo.jpg" << false;
    QTest::newRow("empty pattern, empty name") << ""
                                               << "" << true;
    QTest::newRow("empty pattern, some name") << ""
                                              << "a" << false;
    QTest::newRow("star on empty name") << "*"
                                        << "" << true;
}

void TestWildcardMatch::matches_whole_name()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(wildcard_match(to_text(pattern), to_text(name)), expected);
}

void TestWildcardMatch::many_stars_on_a_long_name_end()
{
    // Would take exponential time with naive backtracking.
    const Text name(2000, U'a');
    QVERIFY(!wildcard_match(to_text(u"*a*a*a*a*a*a*a*a*b"_qs), name));
    QVERIFY(wildcard_match(to_text(u"*a*a*a*a*a*a*a*a"_qs), name));
}

QTEST_GUILESS_MAIN(TestWildcardMatch)
#include "tst_wildcard_match.moc"
