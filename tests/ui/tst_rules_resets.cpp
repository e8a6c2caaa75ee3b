#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window_rules_widgets.h"
#include "ui/resetable_group_box.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

struct Input {
    const char* name;
    QVariant changed;
};

// The 60 remembered inputs, each with a value other than its start value.
const Input REMEMBERED[] = {
    {"regex_check", true},
    {"regex_pattern", u"p"_s},
    {"regex_replace", u"r"_s},
    {"regex_include_ext", true},
    {"replace_check", true},
    {"replace_find", u"f"_s},
    {"replace_with", u"w"_s},
    {"replace_case_sensitive", true},
    {"remove_check", true},
    {"remove_first_n", 1},
    {"remove_last_n", 2},
    {"remove_from", 3},
    {"remove_to", 4},
    {"remove_chars", u"#"_s},
    {"remove_words", u"w"_s},
    {"remove_digits", true},
    {"remove_symbols", true},
    {"add_check", true},
    {"add_prefix", u"前"_s},
    {"add_suffix", u"后"_s},
    {"add_insert", u"i"_s},
    {"add_insert_pos", 5},
    {"add_word_space", true},
    {"auto_date_check", true},
    {"auto_date_type", 2},
    {"auto_date_mode", 3},
    {"auto_date_format", u"%d"_s},
    {"auto_date_sep", u"-"_s},
    {"numbering_check", true},
    {"numbering_mode", 3},
    {"numbering_at", 6},
    {"numbering_start", 9},
    {"numbering_increment", 4},
    {"numbering_padding", 2},
    {"numbering_separator", u"."_s},
    {"numbering_break", 7},
    {"numbering_folder", true},
    {"numbering_type", 3},
    {"numbering_roman", 1},
    {"name_check", true},
    {"name_mode", 2},
    {"name_fixed", u"n"_s},
    {"case_check", true},
    {"case_mode", 4},
    {"case_digits", true},
    {"case_symbols", true},
    {"case_exception", u"e"_s},
    {"move_check", true},
    {"move_copy_mode", 1},
    {"move_from", 2},
    {"move_target", 3},
    {"move_count", 4},
    {"move_separator", u"~"_s},
    {"folder_name_check", true},
    {"folder_name_mode", 2},
    {"folder_name_sep", u"+"_s},
    {"folder_name_levels", 5},
    {"ext_check", true},
    {"ext_mode", 4},
    {"ext_fixed", u"bak"_s},
};

struct LeftOut {
    const char* name;
    QVariant changed;
    QVariant start;
};

// Inputs a reset clears but "恢复" does not bring back.
const LeftOut FORGOTTEN[] = {
    {"remove_crop_mode", 2, 0},
    {"remove_crop_text", u"-"_s, u""_s},
    {"remove_chinese", true, false},
    {"remove_trim", true, false},
    {"remove_ds", true, false},
    {"remove_accents", true, false},
    {"remove_chars_check", true, false},
    {"remove_lead_dots", 1, 0},
    {"auto_date_connect", u"+"_s, u"_"_s},
    {"auto_date_custom", u"%Y"_s, u""_s},
    {"auto_date_center", true, false},
    {"auto_date_distance", 3, 0},
    {"filter_pattern", u"*.jpg"_s, u""_s},
    {"filter_case_sensitive", true, false},
    {"filter_min_name_len", 2, 0},
    {"new_location_path", u"/tmp/x"_s, u""_s},
    {"new_location_copy", true, false},
};

// Read and write inputs through their Qt properties, independent of the
// window's own helpers.
const char* property_of(const QWidget* widget)
{
    if (qobject_cast<const QComboBox*>(widget))
        return qobject_cast<const QComboBox*>(widget)->isEditable() ? "currentText" : "currentIndex";
    if (qobject_cast<const QLineEdit*>(widget))
        return "text";
    if (qobject_cast<const QSpinBox*>(widget))
        return "value";
    return "checked";
}

QWidget* input(MainWindow& w, const char* name)
{
    QWidget* widget = w.findChild<QWidget*>(QLatin1StringView(name));
    Q_ASSERT(widget);
    return widget;
}

void put(MainWindow& w, const char* name, const QVariant& value)
{
    QWidget* widget = input(w, name);
    widget->setProperty(property_of(widget), value);
}

QVariant read(MainWindow& w, const char* name)
{
    QWidget* widget = input(w, name);
    return widget->property(property_of(widget));
}

void click_button(MainWindow& w, const char* name)
{
    w.findChild<QPushButton*>(QLatin1StringView(name))->click();
}

} // namespace

class TestRulesResets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void restore_without_snapshot_says_so();
    void restore_brings_back_the_sixty_inputs_only();
    void module_reset_keeps_the_tick_data();
    void module_reset_keeps_the_tick();
    void restore_default_asks_first();
    void filter_reset_is_not_undone_by_restore();
};

void TestRulesResets::restore_without_snapshot_says_so()
{
    WindowHarness h;
    click_button(h.w(), "restore_last_input");
    QCOMPARE(h.dialogs.last().kind, u"information"_s);
    QCOMPARE(h.dialogs.last().title, u"提示"_s);
    QCOMPARE(h.dialogs.last().text, u"没有可恢复的输入内容"_s);
}

void TestRulesResets::restore_brings_back_the_sixty_inputs_only()
{
    WindowHarness h;
    MainWindow& w = h.w();
    for (const Input& i : REMEMBERED)
        put(w, i.name, i.changed);
    for (const LeftOut& i : FORGOTTEN)
        put(w, i.name, i.changed);

    click_button(w, "clear_rules");
    QCOMPARE(h.status(), u"规则已清除"_s);
    QVERIFY(!w.regex_check->isChecked());
    QCOMPARE(w.numbering_type->currentText(), u"Base 10 (十进制)"_s);
    QCOMPARE(w.folder_name_sep->text(), u"_"_s);
    QCOMPARE(w.auto_date_format->currentText(), u"年月日"_s);

    for (int round = 0; round < 2; ++round) {
        click_button(w, "restore_last_input");
        QCOMPARE(h.status(), u"已恢复上一次的输入内容"_s);
        for (const Input& i : REMEMBERED)
            QVERIFY2(read(w, i.name) == i.changed, i.name);
        for (const LeftOut& i : FORGOTTEN)
            QVERIFY2(read(w, i.name) == i.start, i.name);
    }
    // The panel and the record agree again, typed date format included.
    QCOMPARE(w.engine.rules.auto_date_format, u"%d"_s);
    QCOMPARE(w.engine.rules.numbering_type, 3);
    QVERIFY(w.engine.rules.ext_enabled);
}

void TestRulesResets::module_reset_keeps_the_tick_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QVariant>("changed");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QString>("status");

    QTest::newRow("regex") << "regex_check"
                           << "regex_pattern" << QVariant(u"a"_s) << QVariant(u""_s)
                           << u"正则模块输入内容已清除"_s;
    QTest::newRow("replace") << "replace_check"
                             << "replace_find" << QVariant(u"a"_s) << QVariant(u""_s)
                             << u"替换模块输入内容已清除"_s;
    QTest::newRow("remove") << "remove_check"
                            << "remove_last_n" << QVariant(3) << QVariant(0) << u"移除模块输入内容已清除"_s;
    QTest::newRow("add") << "add_check"
                         << "add_insert_pos" << QVariant(4) << QVariant(0) << u"添加模块输入内容已清除"_s;
    QTest::newRow("auto date") << "auto_date_check"
                               << "auto_date_sep" << QVariant(u"+"_s) << QVariant(u""_s)
                               << u"自动日期模块输入内容已清除"_s;
    QTest::newRow("numbering") << "numbering_check"
                               << "numbering_type" << QVariant(14) << QVariant(8)
                               << u"编号模块输入内容已清除"_s;
    QTest::newRow("file name") << "name_check"
                               << "name_mode" << QVariant(3) << QVariant(0) << u"文件名模块输入内容已清除"_s;
    QTest::newRow("case") << "case_check"
                          << "case_mode" << QVariant(1) << QVariant(0) << u"大小写模块输入内容已清除"_s;
    QTest::newRow("move/copy") << "move_check"
                               << "move_target" << QVariant(2) << QVariant(0)
                               << u"移动/复制模块输入内容已清除"_s;
    QTest::newRow("folder name") << "folder_name_check"
                                 << "folder_name_levels" << QVariant(4) << QVariant(1)
                                 << u"文件夹名模块输入内容已清除"_s;
    QTest::newRow("extension") << "ext_check"
                               << "ext_fixed" << QVariant(u"x"_s) << QVariant(u""_s)
                               << u"扩展名模块输入内容已清除"_s;
}

void TestRulesResets::module_reset_keeps_the_tick()
{
    QFETCH(QString, box);
    QFETCH(QString, widget);
    QFETCH(QVariant, changed);
    QFETCH(QVariant, start);
    QFETCH(QString, status);
    WindowHarness h;
    MainWindow& w = h.w();
    auto* group = w.findChild<ResetableGroupBox*>(box);
    const QByteArray name = widget.toLatin1();
    group->setChecked(true);
    put(w, name.constData(), changed);

    group->reset_btn->click();
    QVERIFY(group->isChecked());
    QCOMPARE(read(w, name.constData()), start);
    QCOMPARE(h.status(), status);
    // The reset took a snapshot first.
    click_button(w, "restore_last_input");
    QCOMPARE(read(w, name.constData()), changed);
}

void TestRulesResets::restore_default_asks_first()
{
    TempTree tree;
    tree.file(u"abc.txt"_s);
    WindowHarness h;
    MainWindow& w = h.w();
    w.load_folder(tree.path());
    w.case_check->setChecked(true);
    QCOMPARE(h.cell(0, 1), u"ABC.txt"_s);

    h.dialogs.question_answers.enqueue(false);
    w.restore_config();
    QCOMPARE(h.dialogs.last().title, u"确认恢复"_s);
    QCOMPARE(h.dialogs.last().text, u"确定要恢复到默认配置吗？\n当前所有规则设置将被清除。"_s);
    QVERIFY(w.case_check->isChecked());
    click_button(w, "restore_last_input");
    QCOMPARE(h.dialogs.last().text, u"没有可恢复的输入内容"_s);

    h.dialogs.question_answers.enqueue(true);
    w.restore_config();
    QVERIFY(!w.case_check->isChecked());
    QCOMPARE(h.cell(0, 1), u"abc.txt"_s);
    QCOMPARE(h.status(), u"已恢复默认配置"_s);
}

void TestRulesResets::filter_reset_is_not_undone_by_restore()
{
    WindowHarness h;
    MainWindow& w = h.w();
    w.add_prefix->setText(u"x"_s);
    w.filter_pattern->setText(u"*.jpg"_s);
    w.filter_folders->setChecked(false);
    w.filter_check->reset_btn->click();
    QCOMPARE(h.status(), u"选择过滤模块已重置"_s);
    QVERIFY(w.filter_pattern->text().isEmpty());
    QVERIFY(w.filter_folders->isChecked());

    w.add_prefix->setText(u"y"_s);
    click_button(w, "restore_last_input");
    QCOMPARE(w.add_prefix->text(), u"x"_s);
    QVERIFY(w.filter_pattern->text().isEmpty());

    w.new_location_path->setText(u"/tmp/t"_s);
    w.new_location_check->reset_btn->click();
    QVERIFY(w.new_location_path->text().isEmpty());
    QCOMPARE(h.status(), u"新位置模块已重置"_s);
}

QTEST_MAIN(TestRulesResets)
#include "tst_rules_resets.moc"
