#include "core/fs/folder_walk.h"
#include "support/temp_tree.h"
#include "support/ui/window_harness.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

constexpr int MANY = 5000;

QStringList walked_paths(const QString& folder, bool nested)
{
    FolderWalk w(folder, nested);
    std::vector<WalkedEntry> entries;
    while (w.read(entries, 4096)) { }
    QStringList paths;
    for (const WalkedEntry& e : entries)
        paths << e.path;
    return paths;
}

// A window whose loads all go on in their thread.
struct BackgroundHarness : WindowHarness {
    BackgroundHarness() { w().load_entries_at_once = 0; }
};

} // namespace

class TestBackgroundLoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void load_shows_every_row_and_waits_for_sorting();
    void cancel_keeps_exactly_the_rows_read_data();
    void cancel_keeps_exactly_the_rows_read();
    void question_before_going_past_the_limit_data();
    void question_before_going_past_the_limit();
    void close_during_load_ends_the_worker();
};

void TestBackgroundLoad::load_shows_every_row_and_waits_for_sorting()
{
    const QString folder = numbered_files(MANY).path();
    BackgroundHarness h;
    QSignalSpy finished(&h.w(), &MainWindow::load_finished);
    h.w().load_folder(folder, false);
    QVERIFY(h.w().is_loading());
    QVERIFY(h.w().findChild<QWidget*>(u"load_progress"_s)->isVisible());
    h.w().execute_rename();
    QVERIFY(h.dialogs.shown.isEmpty());
    QCOMPARE(h.status(), u"正在加载，请等加载结束或取消加载"_s);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!h.w().is_loading());
    QVERIFY(!h.w().findChild<QWidget*>(u"load_progress"_s)->isVisible());
    QCOMPARE(h.w().file_list, walked_paths(folder, false));
    QCOMPARE(h.row_paths(), h.w().file_list);
    QCOMPARE(h.status(), u"过滤后显示 5000 个文件"_s);
}

void TestBackgroundLoad::cancel_keeps_exactly_the_rows_read_data()
{
    QTest::addColumn<bool>("by_escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape key") << true;
}

void TestBackgroundLoad::cancel_keeps_exactly_the_rows_read()
{
    QFETCH(bool, by_escape);
    const QString folder = numbered_files(MANY).path();
    BackgroundHarness h;
    QVERIFY(QTest::qWaitForWindowActive(&h.w()));
    QSignalSpy finished(&h.w(), &MainWindow::load_finished);
    // The user cancels as soon as the first batch shows.
    int shown = -1;
    connect(&h.w(), &MainWindow::load_batch_shown, this, [&] {
        if (shown >= 0)
            return;
        shown = h.rows();
        QVERIFY(h.w().findChild<QLabel*>(u"load_progress_label"_s)->text()
            == u"正在加载… %1 个条目"_s.arg(shown));
        if (by_escape)
            QTest::keyClick(&h.w(), Qt::Key_Escape);
        else
            QTest::mouseClick(h.w().findChild<QPushButton*>(u"cancel_load_button"_s), Qt::LeftButton);
    });
    h.w().load_folder(folder, false);
    QVERIFY(finished.wait(10000));
    QVERIFY(shown > 0 && shown < MANY);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!h.w().is_loading());
    // Batches read after the cancel never reach the table.
    QTest::qWait(200);
    QCOMPARE(h.rows(), shown);
    QCOMPARE(h.w().file_list, walked_paths(folder, false).first(shown));
    QCOMPARE(h.row_paths(), h.w().file_list);
    QCOMPARE(h.status(), u"已取消加载 - 保留已读取的 %1 个文件, 0 个文件夹"_s.arg(shown));
    QCOMPARE(finished.size(), 1);
}

void TestBackgroundLoad::question_before_going_past_the_limit_data()
{
    QTest::addColumn<bool>("go_on");
    QTest::newRow("go on") << true;
    QTest::newRow("stop") << false;
}

void TestBackgroundLoad::question_before_going_past_the_limit()
{
    QFETCH(bool, go_on);
    TempTree tree;
    for (int i = 0; i < 12; ++i)
        tree.file(u"sub/f%1.txt"_s.arg(i));
    tree.file(u"top.txt"_s);
    WindowHarness h;
    h.w().load_question_at = 10;
    h.dialogs.question_answers.enqueue(go_on);
    QSignalSpy finished(&h.w(), &MainWindow::load_finished);
    h.w().load_folder(tree.path(), true);
    QVERIFY(finished.wait(10000));
    const QList<ScriptedDialogs::Shown> questions = [&] {
        QList<ScriptedDialogs::Shown> q;
        for (const auto& s : h.dialogs.shown)
            if (s.kind == u"question"_s)
                q << s;
        return q;
    }();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.at(0).text, u"已找到 10 个条目，继续加载吗？"_s);
    const QStringList all = walked_paths(tree.path(), true);
    QCOMPARE(all.size(), 14);
    QCOMPARE(h.w().file_list, go_on ? all : all.first(10));
    QCOMPARE(h.status(),
        go_on ? u"过滤后显示 14 个文件"_s
              : u"已取消加载 - 保留已读取的 9 个文件, 1 个文件夹（含子文件夹）"_s);
}

void TestBackgroundLoad::close_during_load_ends_the_worker()
{
    BackgroundHarness h;
    h.w().load_folder(numbered_files(MANY).path(), false);
    QVERIFY(h.w().is_loading());
    h.w().close();
    QVERIFY(!h.w().is_loading());
    QVERIFY(!h.w().load_thread);
    // Nothing of the ended load arrives later.
    const int rows = h.rows();
    QTest::qWait(200);
    QCOMPARE(h.rows(), rows);
}

QTEST_MAIN(TestBackgroundLoad)
#include "tst_background_load.moc"
