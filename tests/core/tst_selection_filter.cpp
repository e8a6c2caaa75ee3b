#include "core/batch/selection_filter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorlin;

Q_DECLARE_METATYPE(quorlin::FilterSettings)
Q_DECLARE_METATYPE(quorlin::PathKind)

namespace {
FilterSettings with_pattern(const QString& pattern, bool case_sensitive = false)
{
    FilterSettings s;
    s.pattern = pattern;
    s.case_sensitive = case_sensitive;
    return s;
}

FilterSettings with_bounds(int min_name, int max_name, int min_path, int max_path)
{
    FilterSettings s;
    s.min_name_len = min_name;
    s.max_name_len = max_name;
    s.min_path_len = min_path;
    s.max_path_len = max_path;
    return s;
}

FilterSettings with_kinds(bool folders, bool files)
{
    FilterSettings s;
    s.show_folders = folders;
    s.show_files = files;
    return s;
}
} // namespace

class TestSelectionFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decides_rows_data();
    void decides_rows();
    void kinds_follow_links();
};

void TestSelectionFilter::decides_rows_data()
{
    QTest::addColumn<FilterSettings>("settings");
    QTest::addColumn<QString>("path");
    QTest::addColumn<PathKind>("kind");
    QTest::addColumn<bool>("shown");

    const auto file = PathKind::File;
    const auto folder = PathKind::Folder;
    const auto gone = PathKind::Other;

    QTest::newRow("semicolons, first piece")
        << with_pattern(u"*.jpg; *.png"_qs) << "/d/a.jpg" << file << true;
    QTest::newRow("semicolons, second piece")
        << with_pattern(u"*.jpg; *.png"_qs) << "/d/b.png" << file << true;
    QTest::newRow("semicolons, no piece") << with_pattern(u"*.jpg; *.png"_qs) << "/d/c.gif" << file << false;
    QTest::newRow("commas, second piece") << with_pattern(u"*.jpg,*.png"_qs) << "/d/b.png" << file << true;
    QTest::newRow("commas, no piece") << with_pattern(u"*.jpg,*.png"_qs) << "/d/c.gif" << file << false;
    QTest::newRow("blank pieces hide nothing") << with_pattern(u" ; , "_qs) << "/d/c.gif" << file << true;
    QTest::newRow("ignoring case") << with_pattern(u"*.JPG"_qs) << "/d/photo.jpg" << file << true;
    QTest::newRow("respecting case") << with_pattern(u"*.JPG"_qs, true) << "/d/photo.jpg" << file << false;
    QTest::newRow("ignoring case, final sigma")
        << with_pattern(u"οδος *"_qs) << "/d/ΟΔΟΣ 1.txt" << file << true;
    QTest::newRow("pattern sees the name only") << with_pattern(u"d*"_qs) << "/d/photo.jpg" << file << false;
    QTest::newRow("pattern applies to vanished entries")
        << with_pattern(u"*.png"_qs) << "/d/x.jpg" << gone << false;

    QTest::newRow("min name, equal") << with_bounds(5, 0, 0, 0) << "/d/a.txt" << file << true;
    QTest::newRow("min name, shorter") << with_bounds(5, 0, 0, 0) << "/d/b.tx" << file << false;
    QTest::newRow("max name, longer") << with_bounds(0, 4, 0, 0) << "/d/a.txt" << file << false;
    QTest::newRow("max name counts code points") << with_bounds(0, 6, 0, 0) << "/d/😀😀.txt" << file << true;
    QTest::newRow("min path, shorter") << with_bounds(0, 0, 9, 0) << "/d/a.txt" << file << false;
    QTest::newRow("max path below the folder") << with_bounds(0, 0, 0, 2) << "/d/a.txt" << file << false;
    QTest::newRow("max path, equal") << with_bounds(0, 0, 0, 8) << "/d/a.txt" << file << true;

    QTest::newRow("folders off hides folders") << with_kinds(false, true) << "/d/sub" << folder << false;
    QTest::newRow("folders off keeps files") << with_kinds(false, true) << "/d/a.txt" << file << true;
    QTest::newRow("files off hides files") << with_kinds(true, false) << "/d/a.txt" << file << false;
    QTest::newRow("both off keep vanished entries") << with_kinds(false, false) << "/d/gone" << gone << true;
}

void TestSelectionFilter::decides_rows()
{
    QFETCH(FilterSettings, settings);
    QFETCH(QString, path);
    QFETCH(PathKind, kind);
    QFETCH(bool, shown);
    QCOMPARE(SelectionFilter(settings).accepts(path, kind), shown);
}

void TestSelectionFilter::kinds_follow_links()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(QDir(root).mkdir(u"sub"_qs));
    QFile file(root + u"/文件.txt"_qs);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::link(root + u"/sub"_qs, root + u"/link_to_sub"_qs));
    QVERIFY(QFile::link(root + u"/missing"_qs, root + u"/dangling"_qs));

    QFile inner(root + u"/sub/inner.txt"_qs);
    QVERIFY(inner.open(QIODevice::WriteOnly));
    inner.close();

    // The pass's kinds, asked relative to each folder as it comes, give the
    // same answers as the full paths, also when the folder changes between rows.
    const QList<std::pair<QString, PathKind>> expected {
        {u"/sub"_qs, PathKind::Folder},
        {u"/文件.txt"_qs, PathKind::File},
        {u"/sub/inner.txt"_qs, PathKind::File},
        {u"/link_to_sub"_qs, PathKind::Folder},
        {u"/link_to_sub/inner.txt"_qs, PathKind::File},
        {u"/no_folder/x.txt"_qs, PathKind::Other},
        {u"/dangling"_qs, PathKind::Other},
        {u"/nothing"_qs, PathKind::Other},
    };
    PathKinds kinds;
    for (qsizetype row = 0; row < expected.size(); ++row) {
        const auto& [path, kind] = expected.at(row);
        QCOMPARE(path_kind(root + path), kind);
        QCOMPARE(kinds.of(row, root + path), kind);
    }
    // Rows the pass has read already keep the kind given for them.
    PathKinds listed({PathKind::Folder});
    QCOMPARE(listed.of(0, root + u"/文件.txt"_qs), PathKind::Folder);
    QCOMPARE(listed.of(1, root + u"/文件.txt"_qs), PathKind::File);
}

QTEST_GUILESS_MAIN(TestSelectionFilter)
#include "tst_selection_filter.moc"
