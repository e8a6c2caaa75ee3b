#include "support/temp_tree.h"
#include "support/ui/opened_urls.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/row_sorter.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

const QString WHITE = u"255,255,255"_s;
const QString CLICKED = u"200,220,255"_s;
const QString CONFIRMED = u"180,220,180"_s;
const QString CONFIRMED_AFTER_CLICK = u"200,230,200"_s;

QStringList row_colours(WindowHarness& h, int column = 0)
{
    QStringList colours;
    for (int row = 0; row < h.rows(); ++row)
        colours << h.background(row, column);
    return colours;
}

void click_header(WindowHarness& h, int column)
{
    QHeaderView* header = h.w().file_table->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

QString header_text(WindowHarness& h, int column)
{
    return h.w().file_table->model()->headerData(column, Qt::Horizontal).toString();
}

} // namespace

class TestMainWindowSelection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void clicks_and_confirm();
    void view_draws_no_selection_of_its_own();
    void selection_commands();
    void bulk_changes_are_announced_once();
    void clipboard_marks_rows_to_confirm();
    void header_sorts();
    void header_sort_keys_data();
    void header_sort_keys();
    void menu_sorts_and_shuffle();
    void sort_in_its_thread();
    void extract_commands();
    void whole_row_selection();
    void double_click_shows_the_entry();
    void cells_open_no_editor();

private:
    TempTree tree;
    QStringList files; // eight files, in drop order
};

void TestMainWindowSelection::initTestCase()
{
    use_temporary_home();
    const char* names[] = {"c.txt", "a1b22c.txt", "B.md", "report.txt", "d.jpg", "e.txt", "f.txt", "g.txt"};
    for (const char* n : names)
        files << tree.file(QString::fromLatin1(n), QByteArray(int(files.size()) + 1, 'x'));
}

void TestMainWindowSelection::clicks_and_confirm()
{
    WindowHarness h;
    QVERIFY(h.drop(files));

    h.click(3);
    h.click(5, 4);
    h.click(3, 2);
    QCOMPARE(clicked_rows(h.w()), QList<int> {5});
    QCOMPARE(h.status(), u"已点击 1 个文件，点击'确认选择'确认 | 已确认选择: 0 个"_s);
    QCOMPARE(row_colours(h), (QStringList {WHITE, WHITE, WHITE, WHITE, WHITE, CLICKED, WHITE, WHITE}));
    QCOMPARE(h.background(5, 7), CLICKED);

    h.w().confirm_selection();
    QCOMPARE(h.status(), u"已确认选择 1 个文件，共选中 1 个"_s);
    QCOMPARE(row_colours(h), (QStringList {WHITE, WHITE, WHITE, WHITE, WHITE, CONFIRMED, WHITE, WHITE}));
    QVERIFY(!h.w().file_table->selectionModel()->hasSelection());

    // A confirmed row clicked again is added to the clicked rows and counted again on confirm.
    h.click(5);
    QCOMPARE(h.background(5, 0), CONFIRMED_AFTER_CLICK);
    QCOMPARE(h.status(), u"已点击 1 个文件，点击'确认选择'确认 | 已确认选择: 1 个"_s);
    h.click(5);
    QCOMPARE(h.status(), u"已确认选择: 1 个文件"_s);
    h.click(5);
    h.w().confirm_selection();
    QCOMPARE(h.status(), u"已确认选择 1 个文件，共选中 1 个"_s);

    h.w().confirm_selection();
    QCOMPARE(h.status(), u"请先点击要选择的文件"_s);

    for (int row : {7, 2, 4})
        h.click(row);
    h.w().confirm_selection();
    QCOMPARE(h.w().get_selected_rows(), (QList<int> {2, 4, 5, 7}));
    QCOMPARE(h.status(), u"已确认选择 3 个文件，共选中 4 个"_s);
}

void TestMainWindowSelection::view_draws_no_selection_of_its_own()
{
    WindowHarness h;
    QVERIFY(h.drop(files));
    QTableView* table = h.w().file_table;
    const auto click = [&](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, keys, h.cell_rect(row, 0).center());
    };
    click(1, {});
    click(4, Qt::ShiftModifier);
    click(6, Qt::ControlModifier);
    QVERIFY(!table->selectionModel()->hasSelection());
    QCOMPARE(clicked_rows(h.w()), (QList<int> {1, 4, 6}));
    QCOMPARE(row_colours(h), (QStringList {WHITE, CLICKED, WHITE, WHITE, CLICKED, WHITE, CLICKED, WHITE}));
    h.w().select_all_files();
    QVERIFY(!table->selectionModel()->hasSelection());
}

void TestMainWindowSelection::selection_commands()
{
    WindowHarness h;
    QVERIFY(h.drop(files));
    h.click(1);
    h.w().confirm_selection();
    h.click(6);

    h.w().action("invert_selection")->trigger();
    QCOMPARE(h.w().get_selected_rows(), (QList<int> {0, 2, 3, 4, 5, 6, 7}));
    QVERIFY(clicked_rows(h.w()).isEmpty());
    QCOMPARE(h.status(), u"已反向选择，当前选中 7 个文件"_s);
    QCOMPARE(row_colours(h),
        (QStringList {CONFIRMED, WHITE, CONFIRMED, CONFIRMED, CONFIRMED, CONFIRMED, CONFIRMED, CONFIRMED}));
    h.w().invert_selection();
    QCOMPARE(h.w().get_selected_rows(), QList<int> {1});

    h.w().clear_selection();
    QVERIFY(h.w().get_selected_rows().isEmpty());
    QCOMPARE(h.status(), u"已取消所有选择"_s);

    h.w().action("select_all_files")->trigger();
    QCOMPARE(h.w().get_selected_rows().size(), 8);
    QCOMPARE(h.status(), u"已全选 8 个文件"_s);
    QCOMPARE(h.background(7, 3), CONFIRMED);

    h.w().action("deselect_all_files")->trigger();
    QVERIFY(h.w().get_selected_rows().isEmpty());
    QVERIFY(!h.w().file_table->selectionModel()->hasSelection());
    QCOMPARE(h.status(), u"已取消所有选择"_s);
    QCOMPARE(row_colours(h), QStringList(8, WHITE));

    h.w().invert_selection();
    QCOMPARE(h.w().get_selected_rows().size(), 8);
}

// A command over every row tells the view once, not once per cell: a
// notice per cell of a million rows held the window for seconds.
void TestMainWindowSelection::bulk_changes_are_announced_once()
{
    WindowHarness h;
    QVERIFY(h.drop(files));
    QSignalSpy changes(h.w().file_rows, &QAbstractItemModel::dataChanged);
    const auto spans = [&] {
        QStringList texts;
        for (const QList<QVariant>& change : std::as_const(changes)) {
            const auto from = change.at(0).value<QModelIndex>();
            const auto to = change.at(1).value<QModelIndex>();
            texts << u"%1,%2-%3,%4"_s.arg(from.row()).arg(from.column()).arg(to.row()).arg(to.column());
        }
        changes.clear();
        return texts;
    };
    h.w().select_all_files();
    // The backgrounds of every cell, then the new names of every row.
    QCOMPARE(spans(), (QStringList {u"0,0-7,7"_s, u"0,1-7,1"_s}));
    h.click(2);
    QCOMPARE(spans(), QStringList {u"0,0-7,7"_s});
    h.w().confirm_selection();
    QCOMPARE(spans(), (QStringList {u"0,0-7,7"_s, u"0,1-7,1"_s}));
}

void TestMainWindowSelection::clipboard_marks_rows_to_confirm()
{
    WindowHarness h;
    const QString folder = tree.folder(u"dir"_s);
    QVERIFY(h.drop(files));
    h.w().add_folder_to_table(folder);

    QGuiApplication::clipboard()->setText(u"a1b22c.txt\r\n\n  📁 dir  \ndir\nB.MD\nmissing\n"_s);
    h.w().action("select_from_clipboard")->trigger();
    QCOMPARE(h.status(), u"从剪贴板选择了 2 个文件"_s);
    // The named rows are clicked rows until a confirm selects them.
    QCOMPARE(clicked_rows(h.w()), (QList<int> {1, 8}));
    QCOMPARE(h.background(8, 0), CLICKED);
    QVERIFY(!h.w().file_table->selectionModel()->hasSelection());
    QVERIFY(h.w().get_selected_rows().isEmpty());
    h.w().confirm_selection();
    QCOMPARE(h.w().get_selected_rows(), (QList<int> {1, 8}));

    QGuiApplication::clipboard()->clear();
    h.w().select_from_clipboard();
    QCOMPARE(h.dialogs.last().kind, u"information"_s);
    QCOMPARE(h.dialogs.last().title, u"提示"_s);
    QCOMPARE(h.dialogs.last().text, u"剪贴板为空"_s);
}

void TestMainWindowSelection::header_sorts()
{
    WindowHarness h;
    click_header(h, 0);
    QCOMPARE(header_text(h, 0), u"原文件名 ↑"_s);

    TempTree same;
    const QString lower = same.file(u"same.txt"_s, "1");
    const QString upper = same.file(u"Same.txt"_s, "22");
    const QString first = same.file(u"a.txt"_s, "333");
    const QString folder = same.folder(u"m"_s);
    QVERIFY(h.drop({lower, upper, first}));
    h.w().add_folder_to_table(folder);
    h.click(1);
    h.w().confirm_selection();

    QCOMPARE(h.w().sort_column, 0);
    click_header(h, 0);
    QCOMPARE(header_text(h, 0), u"原文件名 ↓"_s);
    QCOMPARE(h.column(0), (QStringList {u"same.txt"_s, u"Same.txt"_s, u"📁 m"_s, u"a.txt"_s}));
    QCOMPARE(h.w().file_list, (QStringList {lower, upper, folder, first}));
    QCOMPARE(h.row_paths(), h.w().file_list);
    QCOMPARE(h.status(), u"已按文件名 降序 ↓排序"_s);
    QVERIFY(h.w().get_selected_rows().isEmpty());
    QCOMPARE(h.cell(2, 2), u"<DIR>"_s);
    QCOMPARE(h.cell(2, 3), u"文件夹"_s);

    click_header(h, 0);
    QCOMPARE(header_text(h, 0), u"原文件名 ↑"_s);
    QCOMPARE(h.column(0), (QStringList {u"a.txt"_s, u"📁 m"_s, u"same.txt"_s, u"Same.txt"_s}));
    QCOMPARE(h.status(), u"已按文件名 升序 ↑排序"_s);

    // The new-name and status headers sort nothing.
    const QStringList before = h.column(0);
    click_header(h, 1);
    click_header(h, 7);
    QCOMPARE(h.column(0), before);
    QCOMPARE(header_text(h, 0), u"原文件名 ↑"_s);
    QCOMPARE(header_text(h, 1), u"新文件名"_s);

    click_header(h, 6);
    QCOMPARE(header_text(h, 0), u"原文件名"_s);
    QCOMPARE(header_text(h, 6), u"长度 ↑"_s);
    QCOMPARE(h.column(0), (QStringList {u"📁 m"_s, u"a.txt"_s, u"same.txt"_s, u"Same.txt"_s}));
}

void TestMainWindowSelection::header_sort_keys_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    // Sizes 5000, 1, 2 and a folder whose entry, not its 100000 bytes of contents, is measured.
    QTest::newRow("size") << 2 << QStringList {u"y.c"_s, u"z.md"_s, u"📁 w.d"_s, u"x.TXT"_s};
    QTest::newRow("type") << 3 << QStringList {u"y.c"_s, u"📁 w.d"_s, u"z.md"_s, u"x.TXT"_s};
    QTest::newRow("modified") << 5 << QStringList {u"📁 w.d"_s, u"z.md"_s, u"x.TXT"_s, u"y.c"_s};
}

void TestMainWindowSelection::header_sort_keys()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    TempTree t;
    const QString x = t.file(u"x.TXT"_s, QByteArray(5000, 'x'));
    const QString y = t.file(u"y.c"_s, "y");
    const QString z = t.file(u"z.md"_s, "zz");
    const QString w = t.folder(u"w.d"_s);
    t.file(u"w.d/big"_s, QByteArray(100000, 'b'));
    const QDateTime base(QDate(2023, 1, 1), QTime(8, 0));
    TempTree::set_times(w, base, base);
    TempTree::set_times(z, base, base.addSecs(60));
    TempTree::set_times(x, base, base.addSecs(120));
    TempTree::set_times(y, base, base.addSecs(180));

    WindowHarness h;
    QVERIFY(h.drop({x, y, z}));
    h.w().add_folder_to_table(w);
    click_header(h, column);
    QCOMPARE(h.column(0), ascending);
    click_header(h, column);
    QStringList descending(ascending.rbegin(), ascending.rend());
    QCOMPARE(h.column(0), descending);
}

void TestMainWindowSelection::menu_sorts_and_shuffle()
{
    WindowHarness h;
    QVERIFY(h.drop(files));
    h.w().action("sort_by_size")->trigger();
    QCOMPARE(h.status(), u"已按size排序"_s);
    QCOMPARE(h.w().file_list, files);
    QCOMPARE(header_text(h, 2), u"大小"_s);
    QCOMPARE(h.w().sort_column, -1);

    h.w().action("sort_by_name")->trigger();
    QCOMPARE(h.column(0),
        (QStringList {u"a1b22c.txt"_s, u"B.md"_s, u"c.txt"_s, u"d.jpg"_s, u"e.txt"_s, u"f.txt"_s, u"g.txt"_s,
            u"report.txt"_s}));
    QCOMPARE(h.status(), u"已按name排序"_s);

    h.w().action("sort_by_type")->trigger();
    QCOMPARE(h.column(0).first(), u"d.jpg"_s);
    QCOMPARE(h.column(0).at(1), u"B.md"_s);

    h.click(2);
    h.w().confirm_selection();
    h.w().action("random_sort")->trigger();
    QCOMPARE(h.status(), u"已随机排序"_s);
    QVERIFY(h.w().get_selected_rows().isEmpty());
    QStringList shuffled = h.w().file_list;
    QCOMPARE(h.row_paths(), shuffled);
    shuffled.sort();
    QStringList expected = files;
    expected.sort();
    QCOMPARE(shuffled, expected);

    // A vanished entry sorts as size 0 and keeps its row.
    TempTree t;
    const QString gone = t.file(u"gone.txt"_s, "12345");
    const QString kept = t.file(u"kept.txt"_s, "1");
    h.w().clear_file_list();
    QVERIFY(h.drop({gone, kept}));
    QVERIFY(QFile::remove(gone));
    h.w().sort_files(u"size"_s);
    QCOMPARE(h.w().file_list, (QStringList {gone, kept}));
    // Rows move as they are: the size its listing read stays until a refresh.
    QCOMPARE(h.cell(0, 2), u"5.0 B"_s);
}

// A sort of many rows runs in its thread while the window waits for it; its
// order is taken only for the rows it sorted.
void TestMainWindowSelection::sort_in_its_thread()
{
    WindowHarness h;
    h.w().sort_in_thread_from = 2;
    h.w().row_sorter->rows_per_slice = 3;
    QVERIFY(h.drop(files));
    const QString folder = tree.folder(u"dir"_s);
    h.w().add_folder_to_table(folder);
    h.click(2);
    h.w().confirm_selection();
    QSignalSpy sorted(h.w().row_sorter, &RowSorter::finished);

    h.w().sort_files(u"name"_s);
    QCOMPARE(h.status(), u"正在排序..."_s);
    // A folder's size measured while the rows are sorted goes with its row.
    h.w()._on_folder_size_calculated(folder, 1024);
    h.w().execute_rename();
    h.w().random_sort();
    QCOMPARE(h.status(), u"正在排序，请等排序结束"_s);
    QVERIFY(h.dialogs.shown.isEmpty());
    QCOMPARE(h.w().file_list.first(), files.first());
    QVERIFY(sorted.wait());
    const QStringList by_name {u"a1b22c.txt"_s, u"B.md"_s, u"c.txt"_s, u"d.jpg"_s, u"📁 dir"_s, u"e.txt"_s,
        u"f.txt"_s, u"g.txt"_s, u"report.txt"_s};
    QCOMPARE(h.column(0), by_name);
    QCOMPARE(h.row_paths(), h.w().file_list);
    QCOMPARE(h.status(), u"已按name排序"_s);
    QVERIFY(h.w().get_selected_rows().isEmpty());
    QCOMPARE(h.background(2, 0), WHITE);
    QCOMPARE(h.cell(4, 2), u"1.0 KB"_s);
    h.w()._on_folder_size_calculated(folder, 2048);
    QCOMPARE(h.cell(4, 2), u"2.0 KB"_s);

    // Rows added while a shuffle runs: the order it found is not taken.
    h.w().random_sort();
    h.w().add_file_to_table(tree.file(u"late.txt"_s));
    QTRY_VERIFY(!h.w().row_sorter->running());
    QCOMPARE(h.column(0), by_name + QStringList {u"late.txt"_s});

    // Sizes measured while the rows are copied, a row per turn, go with
    // their row: a measurement comes between every two turns.
    h.w().row_sorter->rows_per_slice = 1;
    qint64 measured = 0;
    std::function<void()> measure = [&] {
        h.w()._on_folder_size_calculated(folder, measured += 1024);
        if (h.w().row_sorter->running())
            QMetaObject::invokeMethod(&h.w(), measure, Qt::QueuedConnection);
    };
    h.w().sort_files(u"name"_s);
    QMetaObject::invokeMethod(&h.w(), measure, Qt::QueuedConnection);
    QVERIFY(sorted.wait());
    QCOMPARE(h.w().file_rows->at(4).path, folder);
    QCOMPARE(h.w().file_rows->at(4).size, measured);

    // A window closed during a sort ends it.
    h.w().sort_files(u"size"_s);
}

void TestMainWindowSelection::extract_commands()
{
    WindowHarness h;
    QVERIFY(h.drop(files));
    h.w().action("extract_numbers")->trigger();
    QCOMPARE(h.cell(1, 1), u"122.txt"_s);
    QCOMPARE(h.cell(3, 1), u"report.txt"_s);
    h.w().action("extract_letters")->trigger();
    QCOMPARE(h.cell(1, 1), u"abc.txt"_s);
    QCOMPARE(h.cell(1, 0), u"a1b22c.txt"_s);
}

void TestMainWindowSelection::whole_row_selection()
{
    WindowHarness h;
    QVERIFY(h.drop(files));
    QAction* rows = h.w().action("row_select_action");
    QVERIFY(rows->isChecked());
    QCOMPARE(h.w().file_table->selectionBehavior(), QAbstractItemView::SelectRows);
    rows->trigger();
    QCOMPARE(h.w().file_table->selectionBehavior(), QAbstractItemView::SelectItems);
    h.click(2, 3);
    // The view keeps no selection of its own; the click marks the whole row.
    QVERIFY(!h.w().file_table->selectionModel()->hasSelection());
    h.w().confirm_selection();
    QCOMPARE(h.background(2, 0), CONFIRMED);
    QCOMPARE(h.background(2, 7), CONFIRMED);
}

void TestMainWindowSelection::double_click_shows_the_entry()
{
    // No file manager answers on the session bus, so the containing folder is opened.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    TempTree here;
    const QString kept = here.file(u"kept.txt"_s);
    const QString gone = here.file(u"gone.txt"_s);
    WindowHarness h;
    QVERIFY(h.drop({kept, gone}));
    OpenedUrls opened;
    h.w().on_file_cell_double_clicked(0, 3);
    QCOMPARE(opened.urls(), QList<QUrl> {QUrl::fromLocalFile(here.path())});
    QVERIFY(QFile::remove(gone));
    h.w().on_file_cell_double_clicked(1, 0);
    QCOMPARE(opened.urls().size(), 1);
}

void TestMainWindowSelection::cells_open_no_editor()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    TempTree here;
    WindowHarness h;
    QVERIFY(h.drop({here.file(u"a.txt"_s)}));
    OpenedUrls opened;
    QTableView* table = h.w().file_table;
    for (int column : {0, 1}) {
        const QRect cell = h.cell_rect(0, column);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(table->viewport(), Qt::Key_F2);
        QTest::keyClick(table->viewport(), Qt::Key_X);
        const QLineEdit* editor = table->viewport()->findChild<QLineEdit*>();
        QVERIFY(!editor || !editor->isVisible());
    }
    QCOMPARE(h.cell(0, 0), u"a.txt"_s);
}

QTEST_MAIN(TestMainWindowSelection)
#include "tst_main_window_selection.moc"
