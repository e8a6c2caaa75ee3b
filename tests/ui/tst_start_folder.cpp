#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/start_folder.h"

#include <QUrl>
#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestStartFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::use_temporary_home(); }
    void folder_argument_is_loaded_after_show();
    void other_arguments_leave_the_window_empty();
};

void TestStartFolder::folder_argument_is_loaded_after_show()
{
    test::TempTree tree;
    tree.file(u"照片/a.jpg"_s);
    tree.file(u"照片/b.jpg"_s);
    test::WindowHarness h;

    open_start_arguments(h.w(), {u"--unknown"_s, QUrl::fromLocalFile(tree.at(u"照片"_s)).toString()});
    QVERIFY(h.w().file_list.isEmpty()); // loaded once the event loop runs
    QTRY_COMPARE(h.w().file_list.size(), 2);
    QStringList loaded = h.w().file_list;
    loaded.sort();
    QCOMPARE(loaded, (QStringList {tree.at(u"照片/a.jpg"_s), tree.at(u"照片/b.jpg"_s)}));
}

void TestStartFolder::other_arguments_leave_the_window_empty()
{
    test::TempTree tree;
    test::WindowHarness h;
    open_start_arguments(h.w(), {tree.file(u"note.txt"_s), tree.at(u"missing"_s)});
    QTest::qWait(50);
    QVERIFY(h.w().file_list.isEmpty());
    QVERIFY(h.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestStartFolder)
#include "tst_start_folder.moc"
