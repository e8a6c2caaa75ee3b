#include "core/fs/file_types.h"
#include "core/names/name_extract.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

class TestFileTypes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void format_size_data();
    void format_size();
    void type_description_data();
    void type_description();
    void extract_data();
    void extract();
};

void TestFileTypes::format_size_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << u"0.0 B"_s;
    QTest::newRow("below a kilobyte") << qint64(1023) << u"1023.0 B"_s;
    QTest::newRow("one and a half KB") << qint64(1536) << u"1.5 KB"_s;
    QTest::newRow("the size limit") << qint64(104857600) << u"100.0 MB"_s;
    QTest::newRow("gigabytes") << qint64(3) * 1024 * 1024 * 1024 << u"3.0 GB"_s;
    QTest::newRow("terabytes stop dividing") << qint64(5000) * 1024 * 1024 * 1024 * 1024 << u"5000.0 TB"_s;
}

void TestFileTypes::format_size()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(quorlin::format_size(bytes), text);
}

void TestFileTypes::type_description_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("upper-case known extension") << u"Report.JPG"_s << u"JPG 图片文件"_s;
    QTest::newRow("unknown extension") << u"archive.abc"_s << u"ABC 文件"_s;
    QTest::newRow("no extension") << u"README"_s << u"文件"_s;
    QTest::newRow("only a leading dot") << u".profile"_s << u"文件"_s;
    QTest::newRow("leading dots only") << u"..hidden"_s << u"文件"_s;
    QTest::newRow("hidden with extension") << u".config.yml"_s << u"YAML 文件"_s;
    QTest::newRow("last dot counts") << u"a.tar.gz"_s << u"GZ 压缩文件"_s;
    QTest::newRow("trailing dot") << u"name."_s << u" 文件"_s;
    QTest::newRow("last table entry") << u"old.bak"_s << u"备份文件"_s;
}

void TestFileTypes::type_description()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(get_file_type_description(name), type);
}

void TestFileTypes::extract_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("letters");
    QTest::newRow("mixed") << u"a1b22c.txt"_s << u"122.txt"_s << u"abc.txt"_s;
    QTest::newRow("no digits") << u"report.txt"_s << QString() << u"report.txt"_s;
    QTest::newRow("full-width digits count") << u"第１２集.mp4"_s << u"１２.mp4"_s << QString();
    QTest::newRow("accented letters do not") << u"café9.md"_s << u"9.md"_s << u"caf.md"_s;
    QTest::newRow("extension digits are kept whole") << u"x7.mp3"_s << u"7.mp3"_s << u"x.mp3"_s;
    QTest::newRow("folder sign is not a letter") << u"📁 v2"_s << u"2"_s << u"v"_s;
}

void TestFileTypes::extract()
{
    QFETCH(QString, name);
    QFETCH(QString, digits);
    QFETCH(QString, letters);
    QCOMPARE(extract_digits(name).value_or(QString()), digits);
    QCOMPARE(extract_letters(name).value_or(QString()), letters);
}

QTEST_GUILESS_MAIN(TestFileTypes)
#include "tst_file_types.moc"
