#include "core/fs/native_path.h"

#include <QFile>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace quorlin;

// The bytes the system calls get are QFile::encodeName's, on the stack or not.
class TestNativePath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodes_as_encode_name_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("ASCII") << u"/d/IMG_0001.JPG"_s;
        QTest::newRow("CJK and accents") << u"/照片/Crème brûlée 第1集.odt"_s;
        QTest::newRow("lone surrogates and a pair")
            << u"/d/a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00) + u"😀"_s + QChar(0xDBFF);
        QTest::newRow("longest on the stack") << u"/"_s + QString(254, u'a');
        QTest::newRow("just too long for the stack") << u"/"_s + QString(255, u'a');
        QTest::newRow("long CJK") << u"/"_s + QString(400, QChar(0x96C6));
    }
    void encodes_as_encode_name()
    {
        QFETCH(QString, path);
        const NativePath native(path);
        const QByteArray expected = QFile::encodeName(path);
        QCOMPARE(native.bytes(), QByteArrayView(expected));
        QCOMPARE(std::strlen(native.c_str()), std::size_t(expected.size()));
    }
};

QTEST_GUILESS_MAIN(TestNativePath)
#include "tst_native_path.moc"
