#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/main_window/preview_pass.h"
#include "ui/main_window/table_columns.h"
#include "ui/widgets/resetable_group_box.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QThread>

#include <functional>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

constexpr int FILES = 6000;

struct PreviewFixture {
    WindowHarness h;
    PreviewPass* pass = nullptr;

    PreviewFixture()
    {
        QSignalSpy loaded(&h.w(), &MainWindow::load_finished);
        h.w().load_folder(numbered_files(FILES).path(), false);
        if (loaded.isEmpty())
            loaded.wait(10000);
        h.w().sort_files(u"name"_s);
        pass = h.w().findChild<PreviewPass*>(u"preview_pass"_s);
        h.w().replace_find->setText(u"f"_s);
        h.w().replace_check->setChecked(true);
    }
    // The new names that are not `expected` + the row's number.
    QStringList wrong_names(const QString& expected) const
    {
        QStringList wrong;
        const QStringList names = h.column(1);
        for (int row = 0; row < names.size(); ++row) {
            const QString want = expected + u"%1.txt"_s.arg(row, 4, 10, QChar(u'0'));
            if (names.at(row) != want)
                wrong << names.at(row);
        }
        return wrong;
    }
};

// A window over files in two pieces of the new-name column and two folders.
struct PieceFixture {
    TempTree tree;
    WindowHarness h;
    PreviewPass* pass = nullptr;

    PieceFixture()
    {
        for (int i = 0; i < 1100; ++i)
            tree.file(u"f%1.txt"_s.arg(i, 4, 10, QChar(u'0')));
        tree.folder(u"d0"_s);
        tree.folder(u"d1"_s);
        h.w().load_folder(tree.path(), false);
        h.w().sort_files(u"name"_s);
        pass = h.w().findChild<PreviewPass*>(u"preview_pass"_s);
    }
    void wait_for_marks()
    {
        QVERIFY(QTest::qWaitFor(
            [this] { return !pass->running() && !h.w().preview_conflicts->checking(); }, 10000));
    }
    // Each row's new-name cell (text, colour, font, tooltip, background),
    // its status cell and colour, and the conflict count.
    QStringList shown() const
    {
        QStringList out;
        for (int row = 0; row < h.rows(); ++row) {
            const TableCellView name = h.item(row, 1);
            const TableCellView status = h.item(row, 7);
            out << QStringList {name.text(), name.foreground().color().name(),
                QString::number(name.font().bold()) + QString::number(name.font().italic()), name.toolTip(),
                h.background(row, 1), status.text(), status.foreground().color().name()}
                       .join(u'|');
        }
        out << h.window->conflict_count_label->text();
        return out;
    }
};

using RuleState = std::function<void(MainWindow&)>;

} // namespace

Q_DECLARE_METATYPE(RuleState)

class TestBackgroundPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        use_temporary_home();
        use_temporary_logs();
    }
    void visible_rows_first_then_the_whole_column();
    void overtaken_pass_never_writes_its_names_data();
    void overtaken_pass_never_writes_its_names();
    void close_during_pass();
    void pass_ends_with_its_rows_data();
    void pass_ends_with_its_rows();
    void numbering_restarts_in_each_folder();
    void pass_on_threads_shows_what_one_on_the_window_does_data();
    void pass_on_threads_shows_what_one_on_the_window_does();
};

void TestBackgroundPreview::visible_rows_first_then_the_whole_column()
{
    PreviewFixture f;
    QVERIFY(f.pass->running() || f.wrong_names(QString()).isEmpty());
    QTRY_VERIFY(!f.pass->running());
    f.h.w().replace_with->setText(u"A"_s);
    QVERIFY(f.pass->running());
    // The rows in view show the new names before the pass has ended.
    QCOMPARE(f.h.cell(0, 1), u"A0000.txt"_s);
    QTRY_VERIFY(!f.pass->running());
    QCOMPARE(f.wrong_names(u"A"_s), QStringList());
}

void TestBackgroundPreview::overtaken_pass_never_writes_its_names_data()
{
    QTest::addColumn<bool>("computed");
    QTest::newRow("while it computes") << false;
    QTest::newRow("computed, its delivery on the way") << true;
}

void TestBackgroundPreview::overtaken_pass_never_writes_its_names()
{
    QFETCH(bool, computed);
    PreviewFixture f;
    QTRY_VERIFY(!f.pass->running());
    QSignalSpy delivered(f.pass, &PreviewPass::finished);
    f.h.w().replace_with->setText(u"A"_s);
    // The GUI thread busy while the pass ends posts its delivery before the next keystroke.
    if (computed)
        QThread::msleep(1000);
    f.h.w().replace_with->setText(u"B"_s);
    QTRY_VERIFY(!f.pass->running());
    QTest::qWait(100);
    // Only the newer pass delivers its names.
    QCOMPARE(delivered.size(), 1);
    QCOMPARE(f.wrong_names(u"B"_s), QStringList());
}

void TestBackgroundPreview::close_during_pass()
{
    PreviewFixture f;
    QTRY_VERIFY(!f.pass->running());
    QSignalSpy delivered(f.pass, &PreviewPass::finished);
    f.h.w().replace_with->setText(u"A"_s);
    QVERIFY(f.pass->running());
    f.h.w().close();
    QVERIFY(!f.pass->running());
    QTest::qWait(200);
    QCOMPARE(delivered.size(), 0);
}

// A pass over rows that are gone stops at once instead of keeping the cores busy.
void TestBackgroundPreview::pass_ends_with_its_rows_data()
{
    QTest::addColumn<bool>("load_another");
    QTest::newRow("list cleared") << false;
    QTest::newRow("another folder loading") << true;
}

void TestBackgroundPreview::pass_ends_with_its_rows()
{
    QFETCH(bool, load_another);
    PreviewFixture f;
    QTRY_VERIFY(!f.pass->running());
    f.h.w().replace_with->setText(u"A"_s);
    QVERIFY(f.pass->running());
    TempTree other;
    other.file(u"x.txt"_s);
    if (load_another) {
        f.h.w().load_entries_at_once = 0;
        f.h.w().load_folder(other.path(), false);
        QVERIFY(f.h.w().is_loading());
    } else {
        f.h.w().clear_file_list();
    }
    QVERIFY(!f.pass->running());
}

// The rows in view and the worker threads number each folder on its own;
// the numbering is worked out on a worker first, then kept while the rows
// and the previewed rows stay as they are.
void TestBackgroundPreview::numbering_restarts_in_each_folder()
{
    PreviewFixture f;
    TempTree other;
    QVERIFY(f.h.drop({other.file(u"x.txt"_s), other.file(u"y.txt"_s)}));
    QTRY_VERIFY(!f.pass->running());
    f.h.w().file_table->scrollToBottom();
    f.h.w().numbering_mode->setCurrentIndex(1);
    f.h.w().numbering_separator->setText(u"_"_s);
    f.h.w().numbering_check->setChecked(true);
    QTRY_VERIFY(!f.pass->running());
    // The rows in view are named as soon as the numbering has come.
    QStringList in_view;
    connect(f.pass, &PreviewPass::numbered, this, [&] { in_view = f.h.column(1).mid(FILES - 1); });
    f.h.w().numbering_folder->setChecked(true);
    QVERIFY(f.pass->running());
    const QStringList expected {u"6000_5999.txt"_s, u"1_x.txt"_s, u"2_y.txt"_s};
    QTRY_VERIFY(!f.pass->running());
    QCOMPARE(in_view, expected);
    QCOMPARE(f.h.column(1).mid(FILES - 1), expected);
    QCOMPARE(f.h.cell(0, 1), u"1_0000.txt"_s);

    // A keystroke: the rows in view at once, the numbering kept.
    in_view.clear();
    f.h.w().numbering_separator->setText(u"-"_s);
    QVERIFY(f.pass->running());
    QCOMPARE(f.h.column(1).mid(FILES - 1), (QStringList {u"6000-5999.txt"_s, u"1-x.txt"_s, u"2-y.txt"_s}));
    QTRY_VERIFY(!f.pass->running());
    QVERIFY(in_view.isEmpty());

    // A row added to the second folder is numbered in it.
    QVERIFY(f.h.drop({other.file(u"z.txt"_s)}));
    QTRY_VERIFY(!f.pass->running());
    QCOMPARE(f.h.column(1).mid(FILES + 1), (QStringList {u"2-y.txt"_s, u"3-z.txt"_s}));
}

// The column, the conflict marks and the rename after a pass on worker
// threads are those of the same pass made at once on the window's thread.
void TestBackgroundPreview::pass_on_threads_shows_what_one_on_the_window_does_data()
{
    QTest::addColumn<RuleState>("rules");
    QTest::addColumn<bool>("select_all");
    QTest::newRow("every name changed") << RuleState([](MainWindow& w) {
        w.replace_find->setText(u"f"_s);
        w.replace_with->setText(u"g"_s);
        w.replace_check->setChecked(true);
    }) << true;
    QTest::newRow("every third row selected") << RuleState([](MainWindow& w) {
        QList<int> rows;
        for (int row = 0; row < w.file_list.size(); row += 3)
            rows << row;
        select_rows(w, rows);
        w.add_prefix->setText(u"x_"_s);
        w.add_check->setChecked(true);
    }) << false;
    QTest::newRow("duplicates marked") << RuleState([](MainWindow& w) {
        w.regex_pattern->setText(u"\\d$"_s);
        w.regex_check->setChecked(true);
    }) << true;
    QTest::newRow("some unchanged, manual names") << RuleState([](MainWindow& w) {
        w.manual_names.insert(w.file_list.at(0), u"folder"_s);
        w.manual_names.insert(w.file_list.at(700), u"hand.txt"_s);
        w.replace_find->setText(u"f1"_s);
        w.replace_with->setText(u"h1"_s);
        w.replace_check->setChecked(true);
    }) << true;
}

void TestBackgroundPreview::pass_on_threads_shows_what_one_on_the_window_does()
{
    QFETCH(RuleState, rules);
    QFETCH(bool, select_all);
    PieceFixture f;
    f.h.w().preview_threads_from = 1000000;
    rules(f.h.w());
    if (select_all)
        f.h.w().select_all_files();
    f.h.w().update_preview();
    QVERIFY(!f.pass->running());
    f.wait_for_marks();
    const QStringList at_once = f.shown();

    f.h.w().preview_threads_from = 0;
    f.h.w().update_preview();
    QVERIFY(f.pass->running());
    f.wait_for_marks();
    QCOMPARE(f.shown(), at_once);

    // Renamed as shown: a marked row keeps its name.
    QStringList expected;
    for (int row = 0; row < f.h.rows(); ++row) {
        const bool keeps = !f.h.cell(row, 7).isEmpty();
        QString name = f.h.cell(row, keeps ? 0 : 1);
        expected << name.remove(folder_sign());
    }
    std::sort(expected.begin(), expected.end());
    f.h.dialogs.question_answers.enqueue(true);
    f.h.w().execute_rename();
    QCOMPARE(QDir(f.tree.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), expected);
}

QTEST_MAIN(TestBackgroundPreview)
#include "tst_background_preview.moc"
