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
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two levels, drive path")
        << true << "C:\\photos\\2024\\a.jpg" << 1 << "_" << 2 << "photos_2024_a.jpg";
    QTest::newRow("levels above the root add nothing")
        << true << "C:\\photos\\2024\\a.jpg" << 1 << "_" << 5 << "photos_2024_a.jpg";
    QTest::newRow("one level") << true << "C:\\photos\\2024\\a.jpg" << 1 << "_" << 1 << "2024_a.jpg";
    QTest::newRow("drive root has no name") << true << "C:\\a.jpg" << 1 << "_" << 3 << "_a.jpg";
    QTest::newRow("share root has no name")
        << true << "\\\\server\\share\\a.jpg" << 1 << "_" << 3 << "_a.jpg";
    QTest::newRow("folder under a share")
        << true << "\\\\server\\share\\x\\a.jpg" << 1 << "_" << 3 << "x_a.jpg";
    QTest::newRow("slash root") << false << "/a.jpg" << 2 << "-" << 2 << "a-.jpg";
    QTest::newRow("slash path at the end")
        << false << "/home/u/pics/a.jpg" << 2 << "-" << 2 << "a-u-pics.jpg";
    QTest::newRow("mixed separators") << true << "/home/u\\pics/a.jpg" << 1 << "+" << 2 << "u+pics+a.jpg";
    QTest::newRow("backslash in a folder name")
        << false << "/home/u\\pics/a.jpg" << 1 << "+" << 2 << "home+u\\pics+a.jpg";
    QTest::newRow("backslash in the file name") << false << "/x/a\\b.jpg" << 1 << "_" << 1 << "x_a\\b.jpg";
    QTest::newRow("backslashes make no share")
        << false << "\\\\server\\share\\a.jpg" << 1 << "_" << 3 << "_\\\\server\\share\\a.jpg";
    QTest::newRow("two slashes are the root") << false << "//srv/x/a.jpg" << 1 << "_" << 3 << "srv_x_a.jpg";
    QTest::newRow("doubled separators") << false << "/home//pics/a.jpg" << 1 << "_" << 2 << "home_pics_a.jpg";
    QTest::newRow("bare name") << false << "a.jpg" << 1 << "_" << 1 << "_a.jpg";
    QTest::newRow("zero levels") << false << "/x/a.jpg" << 1 << "_" << 0 << "_a.jpg";
    QTest::newRow("CJK and emoji folders") << false << "/照片/📁/a.jpg" << 1 << "" << 2 << "照片📁a.jpg";
    QTest::newRow("position none") << false << "/x/a.jpg" << 0 << "_" << 1 << "a.jpg";
    QTest::newRow("unknown position") << false << "/x/a.jpg" << 3 << "_" << 1 << "a.jpg";
}

void TestFolderName::folder_names()
{
    QFETCH(bool, windows);
    QFETCH(QString, path);
    QFETCH(int, position);
    QFETCH(QString, separator);
    QFETCH(int, levels);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.path_syntax = windows ? WINDOWS_PATHS : POSIX_PATHS;
    engine.rules.folder_name_enabled = true;
    engine.rules.folder_name_pos = position;
    engine.rules.folder_name_separator = separator;
    engine.rules.folder_name_levels = levels;
    QCOMPARE(engine.preview_rename(path), expected);
}

QTEST_GUILESS_MAIN(TestFolderName)
#include "tst_folder_name.moc"
