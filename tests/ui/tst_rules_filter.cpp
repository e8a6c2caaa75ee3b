#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// The names of the rows the filter leaves visible, sorted.
QStringList visible(WindowHarness& h)
{
    QStringList names;
    const QStringList paths = h.row_paths();
    for (int row = 0; row < int(paths.size()); ++row) {
        if (!h.w().file_table->isRowHidden(row))
            names << QFileInfo(paths.at(row)).fileName();
    }
    names.sort();
    return names;
}

struct Fixture {
    TempTree tree;
    WindowHarness h;
    Fixture()
    {
        tree.file(u"photo.jpg"_s);
        tree.file(u"shot.png"_s);
        tree.file(u"a.txt"_s);
        tree.file(u"b.tx"_s);
        tree.file(u"sub/nested.jpg"_s);
        h.w().load_folder(tree.path());
    }
};

} // namespace

class TestRulesFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void pattern_typed_into_the_box_data();
    void pattern_typed_into_the_box();
    void length_bounds();
    void kinds();
    void subfolders_reload_and_reset();
    void hidden_rows_keep_their_preview();
    void rename_question_counts_hidden_rows();
    void browse_new_location();
};

void TestRulesFilter::pattern_typed_into_the_box_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("case_sensitive");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("semicolons") << "*.jpg; *.png" << false << QStringList {u"photo.jpg"_s, u"shot.png"_s};
    QTest::newRow("commas") << "*.jpg,*.png" << false << QStringList {u"photo.jpg"_s, u"shot.png"_s};
    QTest::newRow("blank pieces") << " ; , " << false
                                  << QStringList {
                                         u"a.txt"_s, u"b.tx"_s, u"photo.jpg"_s, u"shot.png"_s, u"sub"_s};
    QTest::newRow("ignoring case") << "*.JPG" << false << QStringList {u"photo.jpg"_s};
    QTest::newRow("respecting case") << "*.JPG" << true << QStringList {};
    QTest::newRow("set and one character") << "[ab].tx?" << false << QStringList {u"a.txt"_s};
}

void TestRulesFilter::pattern_typed_into_the_box()
{
    QFETCH(QString, pattern);
    QFETCH(bool, case_sensitive);
    QFETCH(QStringList, shown);
    Fixture f;
    f.h.w().filter_case_sensitive->setChecked(case_sensitive);
    QTest::keyClicks(f.h.w().filter_pattern, pattern);
    QCOMPARE(visible(f.h), shown);
    QCOMPARE(f.h.status(), u"过滤后显示 %1 个文件"_s.arg(shown.size()));
}

void TestRulesFilter::length_bounds()
{
    Fixture f;
    MainWindow& w = f.h.w();
    w.filter_min_name_len->setValue(5);
    QCOMPARE(visible(f.h), (QStringList {u"a.txt"_s, u"photo.jpg"_s, u"shot.png"_s}));
    w.filter_max_name_len->setValue(8);
    QCOMPARE(visible(f.h), (QStringList {u"a.txt"_s, u"shot.png"_s}));

    w.filter_min_name_len->setValue(0);
    w.filter_max_name_len->setValue(0);
    const int folder_length = int(f.tree.path().size());
    w.filter_max_path_len->setValue(folder_length);
    QCOMPARE(visible(f.h), QStringList());
    QCOMPARE(f.h.status(), u"过滤后显示 0 个文件"_s);
    // Past the folder: "/a.txt" 6, "/b.tx" 5, "/sub" 4, the pictures more.
    w.filter_max_path_len->setValue(0);
    w.filter_min_path_len->setValue(folder_length + 7);
    QCOMPARE(visible(f.h), (QStringList {u"photo.jpg"_s, u"shot.png"_s}));
}

void TestRulesFilter::kinds()
{
    Fixture f;
    MainWindow& w = f.h.w();
    w.filter_folders->setChecked(false);
    QCOMPARE(visible(f.h), (QStringList {u"a.txt"_s, u"b.tx"_s, u"photo.jpg"_s, u"shot.png"_s}));
    w.filter_hidden->setChecked(true);
    QCOMPARE(visible(f.h), (QStringList {u"a.txt"_s, u"b.tx"_s, u"photo.jpg"_s, u"shot.png"_s}));
    w.filter_files->setChecked(false);
    QCOMPARE(visible(f.h), QStringList());
    w.filter_folders->setChecked(true);
    QCOMPARE(visible(f.h), QStringList {u"sub"_s});
}

void TestRulesFilter::subfolders_reload_and_reset()
{
    Fixture f;
    MainWindow& w = f.h.w();
    w.filter_subfolders->setChecked(true);
    QVERIFY(visible(f.h).contains(u"nested.jpg"_s));

    w.filter_check->reset_btn->click();
    QVERIFY(!w.filter_subfolders->isChecked());
    QVERIFY(!visible(f.h).contains(u"nested.jpg"_s));
    QCOMPARE(f.h.rows(), 5);
    QCOMPARE(f.h.status(), u"选择过滤模块已重置"_s);

    // Clearing the rules brings every row back, once the filter is reset.
    QTest::keyClicks(w.filter_pattern, u"*.png"_s);
    w.filter_files->setChecked(false);
    w.add_check->setChecked(true);
    w.add_prefix->setText(u"x"_s);
    QCOMPARE(visible(f.h), QStringList());
    w.clear_rules();
    QCOMPARE(visible(f.h), (QStringList {u"a.txt"_s, u"b.tx"_s, u"photo.jpg"_s, u"shot.png"_s, u"sub"_s}));
    QCOMPARE(f.h.cell(int(f.h.row_paths().indexOf(f.tree.at(u"a.txt"_s))), 1), u"a.txt"_s);
    QCOMPARE(f.h.status(), u"规则已清除"_s);

    // With nothing loaded the box only changes.
    WindowHarness empty;
    empty.w().filter_subfolders->setChecked(true);
    QCOMPARE(empty.rows(), 0);
}

void TestRulesFilter::hidden_rows_keep_their_preview()
{
    Fixture f;
    MainWindow& w = f.h.w();
    QTest::keyClicks(w.filter_pattern, u"*.png"_s);
    w.add_check->setChecked(true);
    QTest::keyClicks(w.add_prefix, u"x"_s);
    const int row = int(f.h.row_paths().indexOf(f.tree.at(u"a.txt"_s)));
    QVERIFY(w.file_table->isRowHidden(row));
    QCOMPARE(f.h.cell(row, 1), u"xa.txt"_s);
}

// Select-all takes the rows the filter hides: the question says how many
// of them the batch changes, which the table does not show.
void TestRulesFilter::rename_question_counts_hidden_rows()
{
    Fixture f;
    MainWindow& w = f.h.w();
    QTest::keyClicks(w.filter_pattern, u"*.png"_s);
    w.ext_check->setChecked(true);
    w.ext_mode->setCurrentIndex(2); // upper case
    w.select_all_files();
    f.h.dialogs.question_answers.enqueue(false);
    w.execute_rename();
    // Hidden: a.txt, b.tx, photo.jpg and the folder sub, which keeps its name.
    QCOMPARE(f.h.dialogs.last().text,
        u"确定要重命名选中的 5 个文件吗？\n\n将应用以下模块: 扩展名\n\n其中 3 个被过滤隐藏的条目也将改名。"_s);
    QCOMPARE(f.tree.names(), (QStringList {u"a.txt"_s, u"b.tx"_s, u"photo.jpg"_s, u"shot.png"_s, u"sub"_s}));

    // Nothing hidden, nothing said.
    w.filter_pattern->clear();
    f.h.dialogs.question_answers.enqueue(false);
    w.execute_rename();
    QCOMPARE(f.h.dialogs.last().text, u"确定要重命名选中的 5 个文件吗？\n\n将应用以下模块: 扩展名"_s);
}

void TestRulesFilter::browse_new_location()
{
    WindowHarness h;
    MainWindow& w = h.w();
    auto* browse = w.findChild<QPushButton*>(u"browse_new_location"_s);
    h.dialogs.path_answers.enqueue(u"/data/整理"_s);
    browse->click();
    QCOMPARE(h.dialogs.last().kind, u"existing_directory"_s);
    QCOMPARE(h.dialogs.last().title, u"选择目标文件夹"_s);
    QCOMPARE(w.new_location_path->text(), u"/data/整理"_s);
    browse->click();
    QCOMPARE(w.new_location_path->text(), u"/data/整理"_s);
}

QTEST_MAIN(TestRulesFilter)
#include "tst_rules_filter.moc"
