#include "core/text/utf8_bytes.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <string>

using namespace Qt::StringLiterals;
using namespace quorlin;

// UTF-8 read as the paths file reads it (the same verdict and the same text
// as Qt's decoder keeping a byte order mark) and written as quorlin-cli
// writes it (the same bytes as Qt's stateless encoder).
class TestUtf8Bytes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodes_as_the_decoder_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("ASCII past eight bytes")
            << QByteArray("photos/IMG_0001.JPG") << true << u"photos/IMG_0001.JPG"_s;
        QTest::newRow("each length after eight ASCII bytes")
            << QByteArray("12345678\xc3\xa9\xe7\x85\xa7\xf0\x9f\x98\x80z") << true << u"12345678é照😀z"_s;
        QTest::newRow("characters inside eight-byte words") << QByteArray("ab\xc3\xa9"
                                                                          "cdefghijk\xe7\x85\xa7xyz0123456")
                                                            << true << u"abécdefghijk照xyz0123456"_s;
        QTest::newRow("stray byte inside an eight-byte word")
            << QByteArray("abcdef\x80ghij") << false << QString();
        QTest::newRow("byte order mark kept") << QByteArray("\xef\xbb\xbfx") << true << u"\ufeffx"_s;
        QTest::newRow("highest code point")
            << QByteArray("\xf4\x8f\xbf\xbf") << true << QString::fromUcs4(U"\U0010FFFF", 1);
        QTest::newRow("noncharacter") << QByteArray("\xef\xbf\xbf") << true << u"\uffff"_s;
        QTest::newRow("overlong two bytes") << QByteArray("a\xc0\x80") << false << QString();
        QTest::newRow("overlong three bytes") << QByteArray("\xe0\x9f\xbf") << false << QString();
        QTest::newRow("overlong four bytes") << QByteArray("\xf0\x8f\xbf\xbf") << false << QString();
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false << QString();
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false << QString();
        QTest::newRow("lead byte F5") << QByteArray("\xf5\x80\x80\x80") << false << QString();
        QTest::newRow("cut short at the end") << QByteArray("12345678\xe7\x85") << false << QString();
        QTest::newRow("stray continuation") << QByteArray("ab\x80") << false << QString();
        QTest::newRow("ASCII where a continuation belongs") << QByteArray("\xe7x\xa7") << false << QString();
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.txt") << false << QString();
    }
    void decodes_as_the_decoder()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        QStringDecoder decoder(
            QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString decoded = decoder(bytes);
        QCOMPARE(!decoder.hasError(), valid);
        QCOMPARE(is_utf8(bytes), valid);
        if (!valid)
            return;
        QCOMPARE(decoded, text);
        std::u16string room(std::size_t(bytes.size()), u'\0');
        const char16_t* end = append_utf16_of_utf8(bytes, room.data());
        QCOMPARE(QStringView(room.data(), end - room.data()).toString(), text);
    }

    void encodes_as_the_encoder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << u"IMG_0001.JPG"_s << QByteArray("IMG_0001.JPG");
        QTest::newRow("two and three bytes after ASCII")
            << u"12345678é照"_s << QByteArray("12345678\xc3\xa9\xe7\x85\xa7");
        QTest::newRow("ASCII over blocks and a tail")
            << u"Photo_00001 (edited).JPG"_s << QByteArray("Photo_00001 (edited).JPG");
        QTest::newRow("a unit from U+8000 in a block of ASCII") << u"abc集defghij"_s
                                                                << QByteArray("abc\xe9\x9b\x86"
                                                                              "defghij");
        QTest::newRow("a unit below U+0100 last in the second block")
            << u"0123456789abcdeé"_s << QByteArray("0123456789abcde\xc3\xa9");
        QTest::newRow("surrogate pair") << u"😀x"_s << QByteArray("\xf0\x9f\x98\x80x");
        QTest::newRow("lone high surrogate at the end")
            << u"a"_s + QChar(0xd83d) << QByteArray("a\xef\xbf\xbd");
        QTest::newRow("lone high surrogate before ASCII") << QChar(0xd83d) + u"b"_s
                                                          << QByteArray("\xef\xbf\xbd"
                                                                        "b");
        QTest::newRow("lone low surrogate") << QString(QChar(0xde00)) << QByteArray("\xef\xbf\xbd");
        QTest::newRow("highest units") << u"\uffff\ufffd"_s << QByteArray("\xef\xbf\xbf\xef\xbf\xbd");
    }
    void encodes_as_the_encoder()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        QCOMPARE(QByteArray(encoder(text)), bytes);
        QByteArray room(3 * text.size(), '\0');
        const char* end = write_utf8(text, room.data());
        QCOMPARE(QByteArray(room.constData(), end - room.constData()), bytes);
    }
};

QTEST_GUILESS_MAIN(TestUtf8Bytes)
#include "tst_utf8_bytes.moc"
