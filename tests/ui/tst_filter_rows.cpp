#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/row_filter_pass.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// Rows the filter hides and shows in bulk must still be laid out as if each
// had been hidden on its own: shown rows stacked without gaps at the row
// height, hidden ones of no height, hit tests and the scroll range to match.
class TestFilterRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void layout_after_each_pass_data();
    void layout_after_each_pass();
    void dragged_height_of_a_shown_row_kept();
    void rows_in_view_painted_before_the_pass_ends();
};

namespace {

// The names of the rows in view the first time the view is painted, and
// whether the filter's pass was still running then.
class FirstPicture : public QObject {
public:
    FirstPicture(QTableView* table, const RowFilterPass* pass)
        : table_(table)
        , pass_(pass)
    {
        table_->viewport()->installEventFilter(this);
    }
    QStringList names;
    bool while_running = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !names.isEmpty())
            return false;
        while_running = pass_->running();
        const int height = table_->verticalHeader()->defaultSectionSize();
        for (int y = height / 2; y < table_->viewport()->height(); y += height)
            names << table_->model()->index(table_->rowAt(y), 0).data().toString();
        return false;
    }

private:
    QTableView* table_;
    const RowFilterPass* pass_;
};

} // namespace

void TestFilterRows::layout_after_each_pass_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("sliced");
    const QStringList tens = {u"f_00.txt"_s, u"f_10.txt"_s, u"f_20.txt"_s, u"f_30.txt"_s};
    // Sliced, each pattern takes over from the pass of the one before.
    for (const bool sliced : {false, true}) {
        const char* how = sliced ? " (sliced)" : "";
        QTest::addRow("hide nine in ten%s", how) << QStringList {u"*0.txt"_s} << tens << sliced;
        QTest::addRow("hide all%s", how) << QStringList {u"*.none"_s} << QStringList {} << sliced;
        QTest::addRow("hide, then show all%s", how)
            << QStringList {u"*0.txt"_s, u"*"_s} << QStringList {} << sliced;
        QTest::addRow("hide all, then show some%s", how)
            << QStringList {u"*.none"_s, u"*0.txt"_s} << tens << sliced;
        QTest::addRow("hide and show in one pass%s", how)
            << QStringList {u"*0.txt"_s, u"f_?5.txt"_s}
            << QStringList {u"f_05.txt"_s, u"f_15.txt"_s, u"f_25.txt"_s, u"f_35.txt"_s} << sliced;
        QTest::addRow("first and last rows%s", how)
            << QStringList {u"*0.txt"_s, u"f_[03][09].txt"_s}
            << QStringList {u"f_00.txt"_s, u"f_09.txt"_s, u"f_30.txt"_s, u"f_39.txt"_s} << sliced;
    }
}

void TestFilterRows::layout_after_each_pass()
{
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, shown);
    QFETCH(bool, sliced);
    TempTree tree;
    for (int i = 0; i < 40; ++i)
        tree.file(u"f_%1.txt"_s.arg(i, 2, 10, QLatin1Char('0')));
    WindowHarness h;
    h.w().load_folder(tree.path());
    if (sliced)
        h.w().filter_pass->sliced_from = 1;
    for (const QString& pattern : patterns)
        h.w().filter_pattern->setText(pattern);
    // Showing every row of a table that hides none asks for no pass.
    QCOMPARE(h.w().filter_pass->running(), sliced && patterns.last() != u"*"_s);
    QTRY_VERIFY(!h.w().filter_pass->running());
    QCoreApplication::processEvents();

    QTableView* table = h.w().file_table;
    const QStringList paths = h.row_paths();
    QCOMPARE(paths.size(), 40);
    if (patterns.last() == u"*"_s) {
        for (const QString& path : paths)
            shown << QFileInfo(path).fileName();
    }
    const int height = table->verticalHeader()->defaultSectionSize();
    int stacked = 0;
    for (int row = 0; row < 40; ++row) {
        const QString name = QFileInfo(paths.at(row)).fileName();
        QCOMPARE(table->isRowHidden(row), !shown.contains(name));
        if (table->isRowHidden(row)) {
            QCOMPARE(table->rowHeight(row), 0);
            continue;
        }
        QCOMPARE(table->rowHeight(row), height);
        QCOMPARE(table->rowViewportPosition(row), stacked * height);
        QCOMPARE(table->rowAt(stacked * height + height / 2), row);
        ++stacked;
    }
    QCOMPARE(stacked, int(shown.size()));
    QCOMPARE(table->verticalHeader()->length(), stacked * height);
    QCOMPARE(h.status(), u"过滤后显示 %1 个文件"_s.arg(stacked));

    // Scrolled to the end, the last shown row ends at the viewport's foot.
    table->scrollToBottom();
    QCoreApplication::processEvents();
    if (stacked * height > table->viewport()->height()) {
        const int last = table->rowAt(table->viewport()->height() - 1);
        QVERIFY(last >= 0);
        QCOMPARE(table->rowViewportPosition(last) + height, table->viewport()->height());
    }
}

void TestFilterRows::dragged_height_of_a_shown_row_kept()
{
    TempTree tree;
    for (const QString& name : {u"a0.txt"_s, u"b1.txt"_s, u"c0.txt"_s, u"d1.txt"_s})
        tree.file(name);
    WindowHarness h;
    h.w().load_folder(tree.path());
    QTableView* table = h.w().file_table;
    const int height = table->verticalHeader()->defaultSectionSize();
    const int a0 = int(h.row_paths().indexOf(tree.path() + u"/a0.txt"_s));
    const int c0 = int(h.row_paths().indexOf(tree.path() + u"/c0.txt"_s));
    QVERIFY(a0 >= 0 && c0 >= 0);
    // The listing keeps the folder's own order, which depends on the file system.
    const int upper = std::min(a0, c0);
    const int lower = std::max(a0, c0);
    table->setRowHeight(upper, 3 * height);

    h.w().filter_pattern->setText(u"*0.txt"_s);
    QCOMPARE(table->rowHeight(upper), 3 * height);
    QCOMPARE(table->rowHeight(lower), height);
    QCOMPARE(table->rowViewportPosition(lower), table->rowViewportPosition(upper) + 3 * height);
    QCOMPARE(table->verticalHeader()->length(), 4 * height);
}

// A pass in slices paints the rows in view once they are all decided,
// before it has looked at the rows below them.
void TestFilterRows::rows_in_view_painted_before_the_pass_ends()
{
    TempTree tree;
    for (int i = 0; i < 4000; ++i)
        tree.file(u"f_%1.txt"_s.arg(i, 4, 10, QLatin1Char('0')));
    WindowHarness h;
    h.w().load_folder(tree.path());
    QTRY_VERIFY(!h.w().is_loading());
    RowFilterPass* pass = h.w().filter_pass;
    pass->sliced_from = 1;
    pass->slice_ms = 0; // a slice every 1,024 rows
    QCoreApplication::processEvents();
    FirstPicture picture(h.w().file_table, pass);
    h.w().filter_pattern->setText(u"*0.txt"_s);
    QTRY_VERIFY(!pass->running());
    QVERIFY(picture.while_running);
    QVERIFY(picture.names.size() > 5);
    for (const QString& name : std::as_const(picture.names))
        QVERIFY2(name.endsWith(u"0.txt"_s), qPrintable(name));
}

QTEST_MAIN(TestFilterRows)
#include "tst_filter_rows.moc"
