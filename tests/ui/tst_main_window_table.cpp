#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/folder_size_worker.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/name_cell_delegate.h"
#include "ui/main_window/table_columns.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

const QDateTime MODIFIED(QDate(2024, 3, 5), QTime(14, 7, 30));
const QString MODIFIED_TEXT = u"2024-03-05 14:07"_s;

int row_of(WindowHarness& h, const QString& shown_name)
{
    return int(h.column(0).indexOf(shown_name));
}

QString file_with_size(TempTree& tree, const QString& name, qint64 size)
{
    const QString path = tree.file(name);
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.resize(size))
        return {};
    return path;
}

} // namespace

class TestMainWindowTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void plain_load_fills_every_cell();
    void nested_load_orders_rows_and_skips_links();
    void far_future_dates_show_and_sort();
    void size_limit_and_refresh();
    void folder_sizes_survive_reloads();
    void folder_size_follows_a_renamed_folder();
    void sorts_keep_filter_and_folder_sizes();
    void drops();
    void goto_path_and_refresh_directory();
    void clear_file_list();
    void name_that_is_not_utf8_is_left_out();
    void permission_refused();
    void names_shorten_in_the_middle_and_mark_the_change();
};

void TestMainWindowTable::plain_load_fills_every_cell()
{
    TempTree tree;
    const QString text = tree.file(u"b.txt"_s, "hello");
    tree.file(u"Report.JPG"_s, "jp");
    tree.file(u"README"_s);
    tree.file(u"photos/x.png"_s, "abc");
    tree.file(u"photos/deep/y.md"_s, "1234");
    tree.folder(u"empty"_s);
    QVERIFY(QFile::link(text, tree.at(u"link.txt"_s)));
    QVERIFY(TempTree::set_times(text, MODIFIED, MODIFIED));
    QVERIFY(TempTree::set_times(tree.at(u"photos"_s), MODIFIED, MODIFIED));

    WindowHarness h;
    QSignalSpy messages(h.w().statusBar(), &QStatusBar::messageChanged);
    h.w().load_folder(tree.path(), false);
    QCOMPARE(h.rows(), 5);
    // By name ignoring case, files and folders mixed, whatever the folder's own order.
    QCOMPARE(
        h.column(0), (QStringList {u"b.txt"_s, u"📁 empty"_s, u"📁 photos"_s, u"README"_s, u"Report.JPG"_s}));
    // The load reports its counts; the filter that runs after it has the last word.
    QCOMPARE(messages.value(0).value(0).toString(),
        u"已加载 3 个文件, 2 个文件夹 - 点击后点击'确认选择'进行多选"_s);
    QVERIFY(h.status() != messages.value(0).value(0).toString());
    QCOMPARE(h.w().file_list, h.row_paths());
    QCOMPARE(h.w().path_label->text(), u"路径: "_s + tree.path());
    QVERIFY(h.wait_for_folder_sizes());

    // Every cell of a row; the creation time is the file system's own, so only its form is checked.
    const QRegularExpression date(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"_s);
    const auto cells = [&](int row) {
        QStringList texts;
        for (int column = 0; column < 8; ++column)
            texts << h.cell(row, column);
        if (date.match(texts[4]).hasMatch())
            texts[4] = u"<date>"_s;
        return texts;
    };
    const int file = row_of(h, u"b.txt"_s);
    QVERIFY(file >= 0);
    QCOMPARE(h.w().file_list.at(file), tree.path() + u"/b.txt"_s);
    QCOMPARE(cells(file),
        (QStringList {
            u"b.txt"_s, u"b.txt"_s, u"5.0 B"_s, u"文本文档"_s, u"<date>"_s, MODIFIED_TEXT, u"5"_s, {}}));
    const int folder = row_of(h, u"📁 photos"_s);
    QVERIFY(folder >= 0);
    QCOMPARE(h.w().file_list.at(folder), tree.path() + u"/photos"_s);
    QCOMPARE(cells(folder),
        (QStringList {
            u"📁 photos"_s, u"📁 photos"_s, u"7.0 B"_s, u"文件夹"_s, u"<date>"_s, MODIFIED_TEXT, u"6"_s, {}}));

    QCOMPARE(h.cell(row_of(h, u"📁 empty"_s), 2), u"0.0 B"_s);
    QCOMPARE(h.cell(row_of(h, u"Report.JPG"_s), 3), u"JPG 图片文件"_s);
    QCOMPARE(h.cell(row_of(h, u"README"_s), 3), u"文件"_s);
    QCOMPARE(row_of(h, u"link.txt"_s), -1);
    QVERIFY(h.dialogs.shown.isEmpty());
}

// Past 2262, seconds counted in 64-bit nanoseconds overflow; the table
// and its date sort must still see the file system's date.
void TestMainWindowTable::far_future_dates_show_and_sort()
{
    TempTree tree;
    const QDateTime y2300(QDate(2300, 1, 1), QTime(0, 0));
    const QDateTime y2200(QDate(2200, 6, 1), QTime(12, 30));
    QVERIFY(TempTree::set_times(tree.file(u"a.txt"_s), y2300, y2300));
    QVERIFY(TempTree::set_times(tree.file(u"b.txt"_s), y2200, y2200));
    WindowHarness h;
    h.w().load_folder(tree.path(), false);
    h.w().sort_files(u"date"_s);
    QCOMPARE(h.column(0), (QStringList {u"b.txt"_s, u"a.txt"_s}));
    QCOMPARE(h.column(5), (QStringList {u"2200-06-01 12:30"_s, u"2300-01-01 00:00"_s}));
}

void TestMainWindowTable::nested_load_orders_rows_and_skips_links()
{
    TempTree tree;
    tree.file(u"top.txt"_s, "t");
    tree.file(u"photos/x.png"_s, "abc");
    tree.file(u"photos/deep/y.md"_s, "1234");
    // A loop back to the top: listed as a folder of photos, never walked into.
    QVERIFY(QFile::link(tree.path(), tree.at(u"photos/loop"_s)));

    WindowHarness h;
    QSignalSpy messages(h.w().statusBar(), &QStatusBar::messageChanged);
    h.w().load_folder(tree.path() + u"/"_s, true);
    QCOMPARE(messages.value(0).value(0).toString(),
        u"已加载 3 个文件, 1 个文件夹（含子文件夹） - 点击后点击'确认选择'进行多选"_s);
    QCOMPARE(h.column(0), (QStringList {u"top.txt"_s, u"📁 photos"_s, u"x.png"_s, u"y.md"_s}));
    QCOMPARE(h.w().file_list,
        (QStringList {tree.path() + u"/top.txt"_s, tree.path() + u"/photos"_s,
            tree.path() + u"/photos/x.png"_s, tree.path() + u"/photos/deep/y.md"_s}));
    QCOMPARE(h.row_paths(), h.w().file_list);
    QCOMPARE(h.cell(2, 2), u"3.0 B"_s);
    QCOMPARE(h.cell(3, 3), u"Markdown 文档"_s);
    QVERIFY(h.wait_for_folder_sizes());
    QCOMPARE(h.cell(1, 2), u"7.0 B"_s);
}

void TestMainWindowTable::size_limit_and_refresh()
{
    TempTree tree;
    QVERIFY(!file_with_size(tree, u"exact.bin"_s, 104857600).isEmpty());
    const QString over = file_with_size(tree, u"over.bin"_s, 104857601);
    QVERIFY(!file_with_size(tree, u"big/huge.bin"_s, 104857601).isEmpty());

    WindowHarness h;
    h.w().load_folder(tree.path(), false);
    QVERIFY(h.wait_for_folder_sizes());
    QCOMPARE(h.cell(row_of(h, u"exact.bin"_s), 2), u"100.0 MB"_s);
    QCOMPARE(h.cell(row_of(h, u"over.bin"_s), 2), QString());
    QCOMPARE(h.cell(row_of(h, u"📁 big"_s), 2), QString());

    QVERIFY(TempTree::set_times(over, MODIFIED, MODIFIED));
    h.w().action("refresh_files")->trigger();
    QCOMPARE(h.cell(row_of(h, u"over.bin"_s), 2), u"100.0 MB"_s);
    QCOMPARE(h.cell(row_of(h, u"over.bin"_s), 5), MODIFIED_TEXT);
    QCOMPARE(h.status(), u"文件列表已刷新"_s);

    // A vanished entry keeps its cells.
    QVERIFY(QFile::remove(over));
    h.w().refresh_files();
    QCOMPARE(h.cell(row_of(h, u"over.bin"_s), 2), u"100.0 MB"_s);

    h.w().clear_file_list();
    h.w().refresh_files();
    QCOMPARE(h.status(), u"没有文件可刷新"_s);
}

void TestMainWindowTable::folder_sizes_survive_reloads()
{
    // Enough files that measuring is still going when the next load comes.
    TempTree first;
    for (int i = 0; i < 3000; ++i)
        first.file(u"a%1/f%2"_s.arg(i % 3).arg(i), "x");
    TempTree second;
    second.file(u"s1/one"_s, "1");
    second.file(u"s2/two"_s, "22");

    WindowHarness h;
    for (int round = 0; round < 3; ++round) {
        h.w().load_folder(first.path(), false);
        h.w().load_folder(second.path(), false);
    }
    QVERIFY(h.wait_for_folder_sizes());
    QCOMPARE(h.cell(row_of(h, u"📁 s1"_s), 2), u"1.0 B"_s);
    QCOMPARE(h.cell(row_of(h, u"📁 s2"_s), 2), u"2.0 B"_s);

    // Rows rebuilt while measuring take only the results of their own path.
    h.w().load_folder(first.path(), false);
    h.w().random_sort();
    QVERIFY(h.wait_for_folder_sizes());
    QTest::qWait(50);
    for (int row = 0; row < 3; ++row)
        QVERIFY2(h.cell(row, 2) == u"<DIR>"_s || h.cell(row, 2) == u"1000.0 B"_s, qPrintable(h.cell(row, 2)));

    // Cleared while measuring: late results find no row.
    h.w().load_folder(first.path(), false);
    h.w().clear_file_list();
    QVERIFY(h.wait_for_folder_sizes());
    QCOMPARE(h.rows(), 0);
}

void TestMainWindowTable::folder_size_follows_a_renamed_folder()
{
    TempTree tree;
    const QString d1 = tree.folder(u"d1"_s);
    const QString d2 = tree.folder(u"d2"_s);
    tree.file(u"d1/x"_s, "xxxx");
    tree.file(u"d2/y"_s, "yy");
    const QString e1 = tree.at(u"e1"_s);

    // A folder renamed before its turn is measured under its new path.
    QVERIFY(QDir().rename(d1, e1));
    FolderSizeWorker worker({d1, d2});
    QList<std::pair<QString, qint64>> reported;
    connect(&worker, &FolderSizeWorker::size_calculated, this, [&reported](const QString& path, qint64 size) {
        reported.append({path, size});
    });
    worker.moved(d1, e1);
    worker.run();
    QCOMPARE(reported, (QList<std::pair<QString, qint64>> {{e1, 4}, {d2, 2}}));
    QVERIFY(QDir().rename(e1, d1));

    // The window's row of a renamed folder takes the size reported under its new path.
    WindowHarness h;
    h.w().load_folder(tree.path(), false);
    QVERIFY(h.wait_for_folder_sizes());
    h.w().select_all_files();
    h.w().replace_check->setChecked(true);
    h.w().replace_find->setText(u"d1"_s);
    h.w().replace_with->setText(u"e1"_s);
    h.dialogs.question_answers.enqueue(true);
    h.w().execute_rename();
    const int row = int(h.w().file_list.indexOf(e1));
    QVERIFY(row >= 0);
    h.w()._on_folder_size_calculated(e1, 7);
    QCOMPARE(h.cell(row, 2), u"7.0 B"_s);
}

void TestMainWindowTable::sorts_keep_filter_and_folder_sizes()
{
    TempTree tree;
    tree.file(u"a.mp4"_s);
    tree.file(u"b.txt"_s);
    tree.file(u"c.mp4"_s);
    tree.file(u"dir.mp4/x"_s, "abc");
    tree.file(u"other.mp4/y"_s, "12345");
    WindowHarness h;
    QTableView* table = h.w().file_table;
    h.w().load_folder(tree.path(), false);
    QVERIFY(h.wait_for_folder_sizes());
    h.w().filter_pattern->setText(u"*.mp4"_s);
    QCoreApplication::processEvents();
    QVERIFY(table->isRowHidden(row_of(h, u"b.txt"_s)));

    const auto check = [&] {
        QVERIFY(table->isRowHidden(row_of(h, u"b.txt"_s)));
        QVERIFY(!table->isRowHidden(row_of(h, u"a.mp4"_s)));
        QCOMPARE(h.cell(row_of(h, u"📁 dir.mp4"_s), 2), u"3.0 B"_s);
        QCOMPARE(h.cell(row_of(h, u"📁 other.mp4"_s), 2), u"5.0 B"_s);
    };
    h.w().on_header_clicked(0);
    h.w().on_header_clicked(0);
    QCOMPARE(h.column(0).first(), u"📁 other.mp4"_s);
    check();
    h.w().random_sort();
    check();
    h.w().sort_files(u"size"_s);
    check();

    // A measurement that reports after a sort finds its folder's new row.
    h.w().on_header_clicked(0);
    h.w()._on_folder_size_calculated(tree.at(u"dir.mp4"_s), 7);
    QCOMPARE(h.cell(row_of(h, u"📁 dir.mp4"_s), 2), u"7.0 B"_s);
    QCOMPARE(h.cell(row_of(h, u"📁 other.mp4"_s), 2), u"5.0 B"_s);

    // A new load is in listing order again: the arrow goes.
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), u"原文件名 ↑"_s);
    h.w().load_folder(tree.path(), false);
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), u"原文件名"_s);
    h.w().on_header_clicked(2);
    h.w().clear_file_list();
    QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(), u"大小"_s);
}

void TestMainWindowTable::drops()
{
    TempTree tree;
    const QString a = tree.file(u"in/a.txt"_s, "a");
    const QString b = tree.file(u"in/b.txt"_s, "bb");
    const QString c = tree.file(u"in/c.txt"_s, "ccc");

    WindowHarness h;
    QVERIFY(h.drop({a}));
    QVERIFY(h.drop({a, b, c}));
    QCOMPARE(h.column(0), (QStringList {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}));
    QCOMPARE(h.w().file_list, (QStringList {a, b, c}));
    QCOMPARE(h.cell(2, 2), u"3.0 B"_s);
    QCOMPARE(h.status(), u"已添加 2 个文件"_s);
    QCOMPARE(h.w().path_label->text(), u"路径: 未选择"_s);

    QMimeData text;
    text.setText(u"not a file"_s);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&h.w(), &enter);
    QVERIFY(!enter.isAccepted());

    // A folder replaces the rows and ends the drop.
    tree.file(u"other/only.txt"_s);
    QVERIFY(h.drop({a, tree.at(u"other"_s), b}));
    QCOMPARE(h.column(0), (QStringList {u"only.txt"_s}));
    QCOMPARE(h.w().current_folder.value_or(QString()), tree.at(u"other"_s));
}

void TestMainWindowTable::goto_path_and_refresh_directory()
{
    TempTree tree;
    tree.file(u"one.txt"_s);
    WindowHarness h;

    h.w().refresh_directory();
    QCOMPARE(h.status(), u"没有可刷新的目录，请先选择文件夹"_s);

    h.dialogs.text_answers.enqueue(tree.path() + u"/missing"_s);
    h.w().action("goto_path")->trigger();
    QCOMPARE(h.dialogs.last().kind, u"warning"_s);
    QCOMPARE(h.dialogs.last().title, u"错误"_s);
    QCOMPARE(h.dialogs.last().text, u"路径不存在: "_s + tree.path() + u"/missing"_s);
    // A file is there, but it is no folder to open.
    h.dialogs.text_answers.enqueue(tree.at(u"one.txt"_s));
    h.w().goto_path();
    QCOMPARE(h.dialogs.last().kind, u"warning"_s);
    QCOMPARE(h.dialogs.last().text, u"不是文件夹: "_s + tree.at(u"one.txt"_s));

    h.dialogs.text_answers.enqueue(tree.path());
    h.w().goto_path();
    QCOMPARE(h.dialogs.last().kind, u"text_input"_s);
    QCOMPARE(h.dialogs.last().title, u"转跳到路径"_s);
    QCOMPARE(h.dialogs.last().text, u"请输入文件夹路径:"_s);
    QCOMPARE(h.column(0), QStringList {u"one.txt"_s});

    tree.file(u"two.txt"_s);
    h.w().action("refresh_directory")->trigger();
    QCOMPARE(h.rows(), 2);
    QCOMPARE(h.status(), u"目录已刷新"_s);

    // Hidden entries are listed whatever the item says; toggling it reloads.
    tree.file(u".hidden"_s);
    h.w().show_hidden_action->trigger();
    QCOMPARE(h.rows(), 3);

    // A folder that vanished is reported, and the window carries on.
    QVERIFY(QDir(tree.path()).removeRecursively());
    h.w().load_folder(tree.path(), false);
    QCOMPARE(h.rows(), 0);
    QCOMPARE(h.dialogs.last().title, u"读取错误"_s);
    h.w().refresh_directory();
    QCOMPARE(h.status(), u"没有可刷新的目录，请先选择文件夹"_s);
}

void TestMainWindowTable::clear_file_list()
{
    TempTree tree;
    tree.file(u"one.txt"_s);
    tree.file(u"two.txt"_s);
    WindowHarness h;
    h.w().load_folder(tree.path(), false);
    h.w().select_all_files();
    h.w().clear_file_list();
    QCOMPARE(h.rows(), 0);
    QVERIFY(h.w().file_list.isEmpty());
    QVERIFY(h.w().get_selected_rows().isEmpty());
    QCOMPARE(h.status(), u"文件列表已清除"_s);
    QCOMPARE(h.w().path_label->text(), u"路径: "_s + tree.path());
}

void TestMainWindowTable::name_that_is_not_utf8_is_left_out()
{
    TempTree tree;
    tree.file(u"good.txt"_s);
    // Decoded, this name would read as "bad\uFFFD.txt", which names another file.
    const QByteArray raw = QFile::encodeName(tree.path()) + "/bad\xff.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    tree.file(u"bad\uFFFD.txt"_s);

    WindowHarness h;
    for (bool nested : {false, true}) {
        h.dialogs.shown.clear();
        h.w().load_folder(tree.path(), nested);
        QStringList names = h.column(0);
        names.sort();
        QCOMPARE(names, (QStringList {u"bad\uFFFD.txt"_s, u"good.txt"_s}));
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.last().title, u"文件名编码错误"_s);
    }

    // Dropped, it is refused too instead of adding its twin.
    h.w().clear_file_list();
    h.dialogs.shown.clear();
    QMimeData data;
    data.setUrls({QUrl(u"file://"_s + QString::fromLatin1(QByteArray(raw).toPercentEncoding("/"))),
        QUrl::fromLocalFile(tree.at(u"good.txt"_s))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&h.w(), &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&h.w(), &event);
    QCOMPARE(h.column(0), QStringList {u"good.txt"_s});
    QCOMPARE(h.dialogs.last().title, u"文件名编码错误"_s);
    ::unlink(raw.constData());
}

void TestMainWindowTable::permission_refused()
{
    const UnprivilegedRun run = run_unprivileged("permission_refused");
    if (run.needed) {
        QVERIFY2(run.exit_code == 0, run.output.constData());
        return;
    }
    TempTree tree;
    const QString locked = tree.folder(u"locked"_s);
    tree.file(u"locked/inside.txt"_s);
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);

    WindowHarness h;
    h.w().load_folder(locked, false);
    QCOMPARE(h.rows(), 0);
    QCOMPARE(h.dialogs.last().kind, u"warning"_s);
    QCOMPARE(h.dialogs.last().title, u"权限错误"_s);
    QCOMPARE(h.dialogs.last().text, u"无法访问文件夹: "_s + locked);

    h.dialogs.shown.clear();
    h.w().load_folder(locked, true);
    QCOMPARE(h.rows(), 0);
    QVERIFY(h.dialogs.shown.isEmpty());
    ::chmod(QFile::encodeName(locked).constData(), 0755);
}

void TestMainWindowTable::names_shorten_in_the_middle_and_mark_the_change()
{
    const QString name = u"Holiday in the mountains with family and friends part 07 - final edit.mp4"_s;
    TempTree tree;
    tree.file(name);
    WindowHarness h;
    h.w().load_folder(tree.path(), false);
    QTableView* table = h.w().file_table;
    QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
    QVERIFY(!table->wordWrap());
    QCOMPARE(table->rowHeight(0), table->verticalHeader()->defaultSectionSize());

    // Both name columns show the whole name as their tooltip.
    for (int column : {COLUMN_NAME, COLUMN_NEW_NAME}) {
        QVERIFY(qobject_cast<NameCellDelegate*>(table->itemDelegateForColumn(column)));
        QToolTip::hideText();
        const QPoint at = h.cell_rect(0, column).center();
        QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), name);
    }

    // The new-name cell marks what differs from the old name; an unchanged one is painted plainly.
    QVERIFY(!h.marks_change(0));
    table->model()->setData(table->model()->index(0, COLUMN_NEW_NAME),
        u"Holiday in the mountains with family and friends part 08 - final edit.mp4"_s);
    QVERIFY(h.marks_change(0));
}

QTEST_MAIN(TestMainWindowTable)
#include "tst_main_window_table.moc"
