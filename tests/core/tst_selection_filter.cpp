#include "core/batch/selection_filter.h"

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

QTEST_GUILESS_MAIN(TestSelectionFilter)
#include "tst_selection_filter.moc"
