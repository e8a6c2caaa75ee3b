#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// Types text key by key, as a user does; characters beyond ASCII arrive as
// key events that carry their text.
void type_into(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

void type_number(QSpinBox* spin, int value)
{
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
}

void choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
}

QString new_name_of(WindowHarness& h, const QString& path)
{
    return h.cell(int(h.row_paths().indexOf(path)), 1);
}

const QDateTime MODIFIED(QDate(2024, 3, 5), QTime(14, 7, 30));

struct ModuleCase {
    const char* tag;
    ResetableGroupBox* MainWindow::*box;
    std::function<void(MainWindow&)> fill;
    QString expected; // for "相册/Alpha beta.txt"
};

// Each module filled through its widgets; the file sits alone in a folder
// called 相册, so it is row 0.
const ModuleCase MODULE_CASES[] = {
    {"regex", &MainWindow::regex_check,
        [](MainWindow& w) {
            type_into(w.regex_pattern, u"a\\b"_s);
            type_into(w.regex_replace, u"@"_s);
        },
        u"Alph@ bet@.txt"_s},
    {"replace", &MainWindow::replace_check, [](MainWindow& w) { type_into(w.replace_find, u"BETA"_s); },
        u"Alpha .txt"_s},
    {"remove", &MainWindow::remove_check, [](MainWindow& w) { type_number(w.remove_first_n, 2); },
        u"pha beta.txt"_s},
    {"add", &MainWindow::add_check, [](MainWindow& w) { type_into(w.add_suffix, u"_😀"_s); },
        u"Alpha beta_😀.txt"_s},
    {"auto date", &MainWindow::auto_date_check,
        [](MainWindow& w) {
            choose(w.auto_date_type, 1);
            choose(w.auto_date_mode, 1);
        },
        u"20240305_Alpha beta.txt"_s},
    {"numbering", &MainWindow::numbering_check,
        [](MainWindow& w) {
            choose(w.numbering_mode, 1);
            type_into(w.numbering_separator, u"-"_s);
        },
        u"1-Alpha beta.txt"_s},
    {"file name", &MainWindow::name_check,
        [](MainWindow& w) {
            choose(w.name_mode, 2);
            type_into(w.name_fixed, u"图"_s);
        },
        u"图.txt"_s},
    {"case", &MainWindow::case_check, [](MainWindow& w) { choose(w.case_mode, 2); }, u"Alpha Beta.txt"_s},
    {"case by its tick alone", &MainWindow::case_check, [](MainWindow&) {}, u"ALPHA BETA.txt"_s},
    {"move/copy", &MainWindow::move_check,
        [](MainWindow& w) {
            choose(w.move_copy_mode, 1);
            choose(w.move_target, 2);
            type_number(w.move_count, 3);
        },
        u"Alpha betaAlp.txt"_s},
    {"folder name", &MainWindow::folder_name_check, [](MainWindow& w) { choose(w.folder_name_mode, 2); },
        u"Alpha beta_相册.txt"_s},
    {"extension", &MainWindow::ext_check, [](MainWindow& w) { choose(w.ext_mode, 2); }, u"Alpha beta.TXT"_s},
};

// A ticked module whose inputs hold nothing it could apply.
const ModuleCase EMPTY_CASES[] = {
    {"regex without pattern", &MainWindow::regex_check,
        [](MainWindow& w) { type_into(w.regex_replace, u"x"_s); }, {}},
    {"replace without find text", &MainWindow::replace_check,
        [](MainWindow& w) { type_into(w.replace_with, u"x"_s); }, {}},
    {"remove with nothing set", &MainWindow::remove_check,
        [](MainWindow& w) { type_into(w.remove_crop_text, u"a"_s); }, {}},
    {"add with position only", &MainWindow::add_check,
        [](MainWindow& w) { type_number(w.add_insert_pos, 2); }, {}},
    {"auto date without a place", &MainWindow::auto_date_check,
        [](MainWindow& w) { choose(w.auto_date_mode, 3); }, {}},
    {"numbering mode none", &MainWindow::numbering_check,
        [](MainWindow& w) { type_number(w.numbering_start, 5); }, {}},
    {"file name kept", &MainWindow::name_check, [](MainWindow&) {}, {}},
    {"move without target", &MainWindow::move_check, [](MainWindow& w) { choose(w.move_copy_mode, 1); }, {}},
    {"folder name without place", &MainWindow::folder_name_check,
        [](MainWindow& w) { type_number(w.folder_name_levels, 2); }, {}},
    {"extension kept", &MainWindow::ext_check, [](MainWindow&) {}, {}},
};

} // namespace

class TestRulesPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void module_applies_only_while_ticked_data();
    void module_applies_only_while_ticked();
    void ticked_module_without_content_is_off_data();
    void ticked_module_without_content_is_off();
    void each_input_switches_its_module_on_data();
    void each_input_switches_its_module_on();
    void marking_of_the_three_cases();
    void numbering_preview_of_a_selection_with_gaps_data();
    void numbering_preview_of_a_selection_with_gaps();
    void numbering_per_folder_follows_the_rows_data();
    void numbering_per_folder_follows_the_rows();
    void typed_date_format_counts_on_enter();
    void broken_pattern_typed_keeps_names();
    void unusable_regex_is_marked_until_fixed();
};

// One data row per case, carrying its index into the table.
template <std::size_t N> void add_case_rows(const ModuleCase (&cases)[N])
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(cases[i].tag) << int(i);
}

void TestRulesPreview::module_applies_only_while_ticked_data()
{
    add_case_rows(MODULE_CASES);
}

void TestRulesPreview::module_applies_only_while_ticked()
{
    QFETCH(int, index);
    const ModuleCase& c = MODULE_CASES[index];
    TempTree tree;
    const QString path = tree.file(u"相册/Alpha beta.txt"_s);
    QVERIFY(TempTree::set_times(path, MODIFIED, MODIFIED));
    WindowHarness h;
    h.w().load_folder(tree.at(u"相册"_s));

    c.fill(h.w());
    QCOMPARE(new_name_of(h, path), u"Alpha beta.txt"_s);
    (h.w().*c.box)->setChecked(true);
    QCOMPARE(new_name_of(h, path), c.expected);
    (h.w().*c.box)->setChecked(false);
    QCOMPARE(new_name_of(h, path), u"Alpha beta.txt"_s);
}

void TestRulesPreview::ticked_module_without_content_is_off_data()
{
    add_case_rows(EMPTY_CASES);
}

void TestRulesPreview::ticked_module_without_content_is_off()
{
    QFETCH(int, index);
    const ModuleCase& c = EMPTY_CASES[index];
    TempTree tree;
    const QString path = tree.file(u"相册/Alpha beta.txt"_s);
    WindowHarness h;
    h.w().load_folder(tree.at(u"相册"_s));

    (h.w().*c.box)->setChecked(true);
    c.fill(h.w());
    QCOMPARE(new_name_of(h, path), u"Alpha beta.txt"_s);
    const RenameRules& rules = h.w().engine.rules;
    const bool any_on = rules.regex_enabled || rules.replace_enabled || rules.remove_enabled
        || rules.add_enabled || rules.auto_date_enabled || rules.numbering_enabled || rules.name_enabled
        || rules.move_enabled || rules.folder_name_enabled || rules.ext_enabled;
    QVERIFY(!any_on);
}

void TestRulesPreview::each_input_switches_its_module_on_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("flag");

    const auto row = [](const char* box, const char* input, const QVariant& value, const char* flag) {
        QTest::addRow("%s", input) << QString::fromLatin1(box) << QString::fromLatin1(input) << value
                                   << QString::fromLatin1(flag);
    };
    row("regex_check", "regex_pattern", u"a"_s, "regex_enabled");
    row("replace_check", "replace_find", u" "_s, "replace_enabled");
    for (const char* spin : {"remove_first_n", "remove_last_n", "remove_from", "remove_to"})
        row("remove_check", spin, 1, "remove_enabled");
    row("remove_check", "remove_chars", u"a"_s, "remove_enabled");
    row("remove_check", "remove_words", u"a"_s, "remove_enabled");
    row("remove_check", "remove_crop_mode", 1, "remove_enabled");
    row("remove_check", "remove_lead_dots", 2, "remove_enabled");
    for (const char* check : {"remove_digits", "remove_symbols", "remove_chinese", "remove_trim", "remove_ds",
             "remove_accents", "remove_chars_check"})
        row("remove_check", check, true, "remove_enabled");
    for (const char* edit : {"add_prefix", "add_suffix", "add_insert"})
        row("add_check", edit, u"a"_s, "add_enabled");
    row("auto_date_check", "auto_date_type", 3, "auto_date_enabled");
    row("auto_date_check", "auto_date_custom", u"%Y"_s, "auto_date_enabled");
    row("numbering_check", "numbering_mode", 4, "numbering_enabled");
    row("name_check", "name_mode", 1, "name_enabled");
    row("name_check", "name_fixed", u" "_s, "name_enabled");
    row("folder_name_check", "folder_name_mode", 1, "folder_name_enabled");
    row("ext_check", "ext_mode", 6, "ext_enabled");
    row("ext_check", "ext_fixed", u" "_s, "ext_enabled");
}

void TestRulesPreview::each_input_switches_its_module_on()
{
    QFETCH(QString, box);
    QFETCH(QString, input);
    QFETCH(QVariant, value);
    QFETCH(QString, flag);
    WindowHarness h;
    MainWindow& w = h.w();
    w.findChild<QGroupBox*>(box)->setChecked(true);
    bool RenameRules::*enabled = find_rule_field(flag)->flag;
    QVERIFY(!(w.engine.rules.*enabled));

    QWidget* widget = w.findChild<QWidget*>(input);
    const char* property = qobject_cast<QLineEdit*>(widget) ? "text"
        : qobject_cast<QSpinBox*>(widget)                   ? "value"
        : qobject_cast<QComboBox*>(widget)                  ? "currentIndex"
                                                            : "checked";
    widget->setProperty(property, value);
    QVERIFY(w.engine.rules.*enabled);
}

void TestRulesPreview::marking_of_the_three_cases()
{
    TempTree tree;
    const QString alpha = tree.file(u"alpha.txt"_s);
    const QString beta = tree.file(u"beta.txt"_s);
    const QString alpha_folder = tree.folder(u"alpha_data"_s);
    const QString data = tree.folder(u"data"_s);
    WindowHarness h;
    h.w().load_folder(tree.path());
    h.w().replace_check->setChecked(true);
    type_into(h.w().replace_find, u"alpha"_s);
    type_into(h.w().replace_with, u"A"_s);

    auto item = [&](const QString& path) { return h.item(int(h.row_paths().indexOf(path)), 1); };
    auto unmarked = [&](const QString& path) {
        return item(path).foreground().style() == Qt::NoBrush && !item(path).font().bold();
    };

    // No selection: every row computed, changed ones blue and not bold.
    QCOMPARE(item(alpha).text(), u"A.txt"_s);
    QCOMPARE(item(alpha).foreground().color(), QColor(Qt::blue));
    QVERIFY(!item(alpha).font().bold());
    QCOMPARE(item(alpha_folder).text(), u"📁 A_data"_s);
    QCOMPARE(item(alpha_folder).foreground().color(), QColor(Qt::blue));
    QCOMPARE(item(beta).text(), u"beta.txt"_s);
    QVERIFY(unmarked(beta));
    // The folder sign is no change of name.
    QCOMPARE(item(data).text(), u"📁 data"_s);
    QVERIFY(unmarked(data));

    // Selected rows computed, changed ones dark blue and bold; the others
    // show their own names.
    h.click(int(h.row_paths().indexOf(alpha)));
    h.click(int(h.row_paths().indexOf(beta)));
    h.w().confirm_selection();
    QCOMPARE(item(alpha).text(), u"A.txt"_s);
    QCOMPARE(item(alpha).foreground().color(), QColor(Qt::darkBlue));
    QVERIFY(item(alpha).font().bold());
    QCOMPARE(item(beta).text(), u"beta.txt"_s);
    QVERIFY(unmarked(beta));
    QCOMPARE(item(alpha_folder).text(), u"📁 alpha_data"_s);
    QVERIFY(unmarked(alpha_folder));
    // A fresh cell: no highlight of the selection in the new-name column.
    QCOMPARE(item(alpha).background().style(), Qt::NoBrush);
}

void TestRulesPreview::numbering_preview_of_a_selection_with_gaps_data()
{
    QTest::addColumn<bool>("in_threads");
    QTest::addColumn<bool>("per_folder");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("on the window's thread") << false << false << QStringList {u"1f1.txt"_s, u"2f4.txt"_s};
    QTest::newRow("on worker threads") << true << false << QStringList {u"1f1.txt"_s, u"2f4.txt"_s};
    QTest::newRow("per folder") << false << true << QStringList {u"1f1.txt"_s, u"1f4.txt"_s};
    QTest::newRow("per folder on worker threads") << true << true << QStringList {u"1f1.txt"_s, u"1f4.txt"_s};
}

// The preview numbers the selected rows as the rename then does: by their
// place in the selection (and in its part of each folder), not by their row.
void TestRulesPreview::numbering_preview_of_a_selection_with_gaps()
{
    QFETCH(bool, in_threads);
    QFETCH(bool, per_folder);
    QFETCH(QStringList, names);
    TempTree tree;
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << tree.file(u"d%1/f%2.txt"_s.arg(i / 3).arg(i));
    WindowHarness h;
    h.w().preview_threads_from = in_threads ? 0 : 1000000;
    QCOMPARE(h.w().add_entries(paths), 6);
    h.w().numbering_check->setChecked(true);
    h.w().numbering_folder->setChecked(per_folder);
    choose(h.w().numbering_mode, 1);
    h.click(1);
    h.click(4);
    h.w().confirm_selection();

    QTRY_COMPARE(h.cell(1, 1), names.at(0));
    QCOMPARE(h.cell(4, 1), names.at(1));
    QCOMPARE(h.cell(3, 1), u"f3.txt"_s);
    h.dialogs.question_answers.enqueue(true);
    h.w().execute_rename();
    QCOMPARE(tree.names(u"d0"_s), (QStringList {names.at(0), u"f0.txt"_s, u"f2.txt"_s}));
    QCOMPARE(tree.names(u"d1"_s), (QStringList {names.at(1), u"f3.txt"_s, u"f5.txt"_s}));
}

void TestRulesPreview::numbering_per_folder_follows_the_rows_data()
{
    QTest::addColumn<bool>("in_threads");
    QTest::newRow("on the window's thread") << false;
    QTest::newRow("on worker threads") << true;
}

// The per-folder numbering, kept from pass to pass, is worked out again
// when rows are added and when the selection changes.
void TestRulesPreview::numbering_per_folder_follows_the_rows()
{
    QFETCH(bool, in_threads);
    TempTree tree;
    WindowHarness h;
    h.w().preview_threads_from = in_threads ? 0 : 1000000;
    QCOMPARE(
        h.w().add_entries({tree.file(u"d0/a.txt"_s), tree.file(u"d0/b.txt"_s), tree.file(u"d1/c.txt"_s)}), 3);
    h.w().numbering_check->setChecked(true);
    h.w().numbering_folder->setChecked(true);
    choose(h.w().numbering_mode, 1);
    QTRY_COMPARE(h.column(1), (QStringList {u"1a.txt"_s, u"2b.txt"_s, u"1c.txt"_s}));

    QCOMPARE(h.w().add_entries({tree.file(u"d1/d.txt"_s)}), 1);
    QTRY_COMPARE(h.column(1), (QStringList {u"1a.txt"_s, u"2b.txt"_s, u"1c.txt"_s, u"2d.txt"_s}));
    h.click(1);
    h.click(3);
    h.w().confirm_selection();
    QTRY_COMPARE(h.column(1), (QStringList {u"a.txt"_s, u"1b.txt"_s, u"c.txt"_s, u"1d.txt"_s}));
    h.w().deselect_all_files();
    QTRY_COMPARE(h.column(1), (QStringList {u"1a.txt"_s, u"2b.txt"_s, u"1c.txt"_s, u"2d.txt"_s}));
    h.w().numbering_folder->setChecked(false);
    QTRY_COMPARE(h.column(1), (QStringList {u"1a.txt"_s, u"2b.txt"_s, u"3c.txt"_s, u"4d.txt"_s}));
}

void TestRulesPreview::typed_date_format_counts_on_enter()
{
    TempTree tree;
    const QString path = tree.file(u"a.txt"_s);
    QVERIFY(TempTree::set_times(path, MODIFIED, MODIFIED));
    WindowHarness h;
    h.w().load_folder(tree.path());
    h.w().auto_date_check->setChecked(true);
    choose(h.w().auto_date_mode, 1);
    choose(h.w().auto_date_type, 1);
    QCOMPARE(h.cell(0, 1), u"20240305_a.txt"_s);

    QComboBox* format = h.w().auto_date_format;
    format->lineEdit()->selectAll();
    QTest::keyClicks(format, u"DMY"_s);
    QCOMPARE(h.cell(0, 1), u"20240305_a.txt"_s);
    QTest::keyClick(format, Qt::Key_Return);
    QCOMPARE(h.cell(0, 1), u"05032024_a.txt"_s);
    QCOMPARE(format->count(), 4);
    QCOMPARE(format->itemText(3), u"DMY"_s);
}

void TestRulesPreview::broken_pattern_typed_keeps_names()
{
    TempTree tree;
    const QString path = tree.file(u"a(b.txt"_s);
    WindowHarness h;
    h.w().load_folder(tree.path());
    h.w().regex_check->setChecked(true);
    h.w().add_check->setChecked(true);
    type_into(h.w().add_prefix, u"x"_s);
    type_into(h.w().regex_pattern, u"(b"_s);
    // The pattern cannot be applied, the later steps still run.
    QCOMPARE(new_name_of(h, path), u"xa(b.txt"_s);
    type_into(h.w().regex_pattern, u")"_s);
    QCOMPARE(new_name_of(h, path), u"xa(.txt"_s);
}

void TestRulesPreview::unusable_regex_is_marked_until_fixed()
{
    TempTree tree;
    tree.file(u"ab.txt"_s);
    WindowHarness h;
    h.w().load_folder(tree.path());
    MainWindow& w = h.w();
    QAction* mark = w.findChild<QAction*>(u"regex_problem_mark"_s);
    QVERIFY(mark);
    const auto marked = [&](QLineEdit* edit) { return edit->actions().contains(mark); };

    w.regex_check->setChecked(true);
    type_into(w.regex_pattern, u"(a"_s);
    QVERIFY(marked(w.regex_pattern));
    QVERIFY(!marked(w.regex_replace));
    QCOMPARE(w.regex_pattern->toolTip(),
        u"正则表达式在位置 2 处无法编译：missing closing parenthesis；该步骤不改变名称"_s);
    QCOMPARE(mark->toolTip(), w.regex_pattern->toolTip());

    type_into(w.regex_pattern, u")(b)"_s);
    QVERIFY(!marked(w.regex_pattern));
    QCOMPARE(w.regex_pattern->toolTip(), QString());

    type_into(w.regex_replace, u"\\3"_s);
    QVERIFY(marked(w.regex_replace));
    QCOMPARE(w.regex_replace->toolTip(), u"替换模板引用了表达式中没有的分组 3；该步骤不改变名称"_s);

    // Off, the module changes nothing, so nothing is wrong with it.
    w.regex_check->setChecked(false);
    QVERIFY(!marked(w.regex_replace));
    QCOMPARE(w.regex_replace->toolTip(), QString());
    w.regex_check->setChecked(true);
    QVERIFY(marked(w.regex_replace));
    w.regex_replace->backspace();
    QCOMPARE(w.regex_replace->toolTip(), u"替换模板在位置 0 处无效；该步骤不改变名称"_s);
    type_into(w.regex_replace, u"2"_s);
    QVERIFY(!marked(w.regex_replace));
    QCOMPARE(h.cell(0, 1), u"b.txt"_s);
}

QTEST_MAIN(TestRulesPreview)
#include "tst_rules_preview.moc"
