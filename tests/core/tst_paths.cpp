#include "core/fs/paths.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

class TestPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void path_parts_data();
    void path_parts();
    void extension_rules_data();
    void extension_rules();
    void join_path_adds_one_separator();
    void backslash_separates_only_in_windows_paths();
};

void TestPaths::path_parts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QString>("after_separator");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("folder_with_separator");
    QTest::newRow("nested") << u"/a/b/c.txt"_s << u"c.txt"_s << u"c.txt"_s << u"/a/b"_s << u"/a/b/"_s;
    QTest::newRow("in the root") << u"/c.txt"_s << u"c.txt"_s << u"c.txt"_s << u"/"_s << u"/"_s;
    QTest::newRow("bare name") << u"c.txt"_s << u"c.txt"_s << u"c.txt"_s << QString() << QString();
    QTest::newRow("ends with a separator") << u"/a/b/"_s << u"b"_s << QString() << u"/a/b"_s << u"/a/b/"_s;
    QTest::newRow("the root") << u"/"_s << QString() << QString() << u"/"_s << u"/"_s;
    // The separator is looked for several characters at a time from the end.
    QTest::newRow("separators all over the second block of eight")
        << u"/a/b/c/d/abcdefgh"_s << u"abcdefgh"_s << u"abcdefgh"_s << u"/a/b/c/d"_s << u"/a/b/c/d/"_s;
    QTest::newRow("long name, separator in the last block")
        << u"/ab/cdefghijk.txt"_s << u"cdefghijk.txt"_s << u"cdefghijk.txt"_s << u"/ab"_s << u"/ab/"_s;
    QTest::newRow("long name, separator in the first block")
        << u"a/bcdefghijk.txt"_s << u"bcdefghijk.txt"_s << u"bcdefghijk.txt"_s << u"a"_s << u"a/"_s;
    QTest::newRow("long bare name") << u"照片 第12张 edited.jpg"_s << u"照片 第12张 edited.jpg"_s
                                    << u"照片 第12张 edited.jpg"_s << QString() << QString();
}

void TestPaths::path_parts()
{
    QFETCH(QString, path);
    QFETCH(QString, file_name);
    QFETCH(QString, after_separator);
    QFETCH(QString, folder);
    QFETCH(QString, folder_with_separator);
    QCOMPARE(path_file_name(path), file_name);
    QCOMPARE(file_name_of(path), after_separator);
    QCOMPARE(path_folder(path), folder);
    QCOMPARE(quorlin::folder_with_separator(path), folder_with_separator);
}

// The two rules side by side: they part only where a name starts with a dot.
void TestPaths::extension_rules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rule_ext");
    QTest::addColumn<QString>("table_ext");
    QTest::newRow("last dot") << u"a.tar.gz"_s << u".gz"_s << u".gz"_s;
    QTest::newRow("trailing dot") << u"name."_s << u"."_s << u"."_s;
    QTest::newRow("no dot") << u"README"_s << QString() << QString();
    QTest::newRow("only a leading dot") << u".bashrc"_s << QString() << QString();
    QTest::newRow("leading dots only") << u"..x"_s << QString() << QString();
    QTest::newRow("hidden with extension") << u".config.yml"_s << QString() << u".yml"_s;
    QTest::newRow("two leading dots and extension") << u"..a.b"_s << QString() << u".b"_s;
}

void TestPaths::extension_rules()
{
    QFETCH(QString, name);
    QFETCH(QString, rule_ext);
    QFETCH(QString, table_ext);
    const NameParts parts = split_file_name(name);
    QCOMPARE(parts.ext, rule_ext);
    QCOMPARE(parts.name + parts.ext, name);
    QCOMPARE(file_extension(name), table_ext);
    QCOMPARE(file_stem(name) + file_extension(name), name);
}

void TestPaths::join_path_adds_one_separator()
{
    QCOMPARE(join_path(u"/a"_s, u"b"_s), u"/a/b"_s);
    QCOMPARE(join_path(u"/a/"_s, u"b"_s), u"/a/b"_s);
    QCOMPARE(join_path(u"/"_s, u"b"_s), u"/b"_s);
}

void TestPaths::backslash_separates_only_in_windows_paths()
{
    QCOMPARE(file_name_of(u"/x/dir\\a.txt"_s), u"dir\\a.txt"_s);
    QCOMPARE(file_name_of(u"C:\\dir\\a.txt"_s, WINDOWS_PATHS), u"a.txt"_s);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
