#include "core/engine/rename_engine.h"

#include <QtTest>

using namespace quorlin;

class TestFolderName : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folder_names_data();
    void folder_names();
};

void TestFolderName::folder_names_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two levels, drive path")
        << "C:\\photos\\2024\\a.jpg" << 1 << "_" << 2 << "photos_2024_a.jpg";
    QTest::newRow("levels above the root add nothing")
        << "C:\\photos\\2024\\a.jpg" << 1 << "_" << 5 << "photos_2024_a.jpg";
    QTest::newRow("one level") << "C:\\photos\\2024\\a.jpg" << 1 << "_" << 1 << "2024_a.jpg";
    QTest::newRow("drive root has no name") << "C:\\a.jpg" << 1 << "_" << 3 << "_a.jpg";
    QTest::newRow("share root has no name") << "\\\\server\\share\\a.jpg" << 1 << "_" << 3 << "_a.jpg";
    QTest::newRow("folder under a share") << "\\\\server\\share\\x\\a.jpg" << 1 << "_" << 3 << "x_a.jpg";
    QTest::newRow("slash root") << "/a.jpg" << 2 << "-" << 2 << "a-.jpg";
    QTest::newRow("slash path at the end") << "/home/u/pics/a.jpg" << 2 << "-" << 2 << "a-u-pics.jpg";
    QTest::newRow("mixed separators") << "/home/u\\pics/a.jpg" << 1 << "+" << 2 << "u+pics+a.jpg";
    QTest::newRow("doubled separators") << "/home//pics/a.jpg" << 1 << "_" << 2 << "home_pics_a.jpg";
    QTest::newRow("bare name") << "a.jpg" << 1 << "_" << 1 << "_a.jpg";
    QTest::newRow("zero levels") << "/x/a.jpg" << 1 << "_" << 0 << "_a.jpg";
    QTest::newRow("CJK and emoji folders") << "/照片/📁/a.jpg" << 1 << "" << 2 << "照片📁a.jpg";
    QTest::newRow("position none") << "/x/a.jpg" << 0 << "_" << 1 << "a.jpg";
    QTest::newRow("unknown position") << "/x/a.jpg" << 3 << "_" << 1 << "a.jpg";
}

void TestFolderName::folder_names()
{
    QFETCH(QString, path);
    QFETCH(int, position);
    QFETCH(QString, separator);
    QFETCH(int, levels);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.rules.folder_name_enabled = true;
    engine.rules.folder_name_pos = position;
    engine.rules.folder_name_separator = separator;
    engine.rules.folder_name_levels = levels;
    QCOMPARE(engine.preview_rename(path), expected);
}

QTEST_GUILESS_MAIN(TestFolderName)
#include "tst_folder_name.moc"
