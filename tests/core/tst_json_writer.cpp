#include "core/records/json_writer.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

// JSON strings as the journal, rule files and --json output write them.
class TestJsonWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escapes_only_what_json_needs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QString() << QByteArray("\"\"");
        QTest::newRow("plain path") << u"/d/IMG_0001.JPG"_s << QByteArray("\"/d/IMG_0001.JPG\"");
        QTest::newRow("quote and backslash") << u"a\"b\\c"_s << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("named controls") << u"\b\f\n\r\t"_s << QByteArray("\"\\b\\f\\n\\r\\t\"");
        QTest::newRow("other controls") << u"\x01x\x1f"_s << QByteArray("\"\\u0001x\\u001f\"");
        QTest::newRow("delete and C1 as they are") << u"\x7f\u0085"_s << QByteArray("\"\x7f\xc2\x85\"");
        QTest::newRow("Chinese between escapes")
            << u"\"照片\"\n第1集"_s
            << QByteArray("\"\\\"\xe7\x85\xa7\xe7\x89\x87\\\"\\n\xe7\xac\xac"
                          "1\xe9\x9b\x86\"");
        QTest::newRow("escapes past the first eight units")
            << u"/names/IMG_0001 \"x\".JPG\x1f"_s << QByteArray("\"/names/IMG_0001 \\\"x\\\".JPG\\u001f\"");
        QTest::newRow("space and units from U+8000 as they are")
            << u"第一集 第二集 第三集\\"_s
            << QByteArray("\"\xe7\xac\xac\xe4\xb8\x80\xe9\x9b\x86 \xe7\xac\xac\xe4\xba\x8c\xe9\x9b\x86 "
                          "\xe7\xac\xac\xe4\xb8\x89\xe9\x9b\x86\\\\\"");
        QTest::newRow("surrogate pair") << u"😀.txt"_s << QByteArray("\"\xf0\x9f\x98\x80.txt\"");
        QTest::newRow("lone surrogate before an escape")
            << QString(QChar(0xd83d)) + u"\"x"_s << QByteArray("\"?\\\"x\"");
    }
    void escapes_only_what_json_needs()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QByteArray out = "x:";
        append_json_string(out, text);
        QCOMPARE(out, "x:" + json);
    }
};

QTEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_json_writer.moc"
