#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// Every input of the panel's modules, with a value other than its start
// value. "Remembered" marks the 60 inputs that "恢复" brings back; the
// others a reset clears for good.
struct Input {
    const char* name;
    const char* box; // the module group that holds it
    QVariant changed;
    QVariant start;
    bool remembered;
};

const Input INPUTS[] = {
    {"regex_check", "regex_check", true, false, true},
    {"regex_pattern", "regex_check", u"p"_s, u""_s, true},
    {"regex_replace", "regex_check", u"r"_s, u""_s, true},
    {"regex_include_ext", "regex_check", true, false, true},
    {"replace_check", "replace_check", true, false, true},
    {"replace_find", "replace_check", u"f"_s, u""_s, true},
    {"replace_with", "replace_check", u"w"_s, u""_s, true},
    {"replace_case_sensitive", "replace_check", true, false, true},
    {"remove_check", "remove_check", true, false, true},
    {"remove_first_n", "remove_check", 1, 0, true},
    {"remove_last_n", "remove_check", 2, 0, true},
    {"remove_from", "remove_check", 3, 0, true},
    {"remove_to", "remove_check", 4, 0, true},
    {"remove_chars", "remove_check", u"#"_s, u""_s, true},
    {"remove_words", "remove_check", u"w"_s, u""_s, true},
    {"remove_digits", "remove_check", true, false, true},
    {"remove_symbols", "remove_check", true, false, true},
    {"remove_crop_mode", "remove_check", 2, 0, false},
    {"remove_crop_text", "remove_check", u"-"_s, u""_s, false},
    {"remove_chinese", "remove_check", true, false, false},
    {"remove_trim", "remove_check", true, false, false},
    {"remove_ds", "remove_check", true, false, false},
    {"remove_accents", "remove_check", true, false, false},
    {"remove_chars_check", "remove_check", true, false, false},
    {"remove_lead_dots", "remove_check", 1, 0, false},
    {"add_check", "add_check", true, false, true},
    {"add_prefix", "add_check", u"前"_s, u""_s, true},
    {"add_suffix", "add_check", u"后"_s, u""_s, true},
    {"add_insert", "add_check", u"i"_s, u""_s, true},
    {"add_insert_pos", "add_check", 5, 0, true},
    {"add_word_space", "add_check", true, false, true},
    {"auto_date_check", "auto_date_check", true, false, true},
    {"auto_date_type", "auto_date_check", 2, 0, true},
    {"auto_date_mode", "auto_date_check", 3, 0, true},
    {"auto_date_format", "auto_date_check", u"%d"_s, u"年月日"_s, true},
    {"auto_date_sep", "auto_date_check", u"-"_s, u""_s, true},
    {"auto_date_connect", "auto_date_check", u"+"_s, u"_"_s, false},
    {"auto_date_custom", "auto_date_check", u"%Y"_s, u""_s, false},
    {"auto_date_center", "auto_date_check", true, false, false},
    {"auto_date_distance", "auto_date_check", 3, 0, false},
    {"numbering_check", "numbering_check", true, false, true},
    {"numbering_mode", "numbering_check", 3, 0, true},
    {"numbering_at", "numbering_check", 6, 0, true},
    {"numbering_start", "numbering_check", 9, 1, true},
    {"numbering_increment", "numbering_check", 4, 1, true},
    {"numbering_padding", "numbering_check", 2, 0, true},
    {"numbering_separator", "numbering_check", u"."_s, u""_s, true},
    {"numbering_break", "numbering_check", 7, 0, true},
    {"numbering_folder", "numbering_check", true, false, true},
    {"numbering_type", "numbering_check", 3, 8, true},
    {"numbering_roman", "numbering_check", 1, 0, true},
    {"name_check", "name_check", true, false, true},
    {"name_mode", "name_check", 2, 0, true},
    {"name_fixed", "name_check", u"n"_s, u""_s, true},
    {"case_check", "case_check", true, false, true},
    {"case_mode", "case_check", 4, 0, true},
    {"case_digits", "case_check", true, false, true},
    {"case_symbols", "case_check", true, false, true},
    {"case_exception", "case_check", u"e"_s, u""_s, true},
    {"move_check", "move_check", true, false, true},
    {"move_copy_mode", "move_check", 1, 0, true},
    {"move_from", "move_check", 2, 0, true},
    {"move_target", "move_check", 3, 0, true},
    {"move_count", "move_check", 4, 0, true},
    {"move_separator", "move_check", u"~"_s, u""_s, true},
    {"folder_name_check", "folder_name_check", true, false, true},
    {"folder_name_mode", "folder_name_check", 2, 0, true},
    {"folder_name_sep", "folder_name_check", u"+"_s, u"_"_s, true},
    {"folder_name_levels", "folder_name_check", 5, 1, true},
    {"ext_check", "ext_check", true, false, true},
    {"ext_mode", "ext_check", 4, 0, true},
    {"ext_fixed", "ext_check", u"bak"_s, u""_s, true},
    {"filter_pattern", "filter_check", u"*.jpg"_s, u""_s, false},
    {"filter_case_sensitive", "filter_check", true, false, false},
    {"filter_min_name_len", "filter_check", 2, 0, false},
    {"new_location_path", "new_location_check", u"/tmp/x"_s, u""_s, false},
    {"new_location_copy", "new_location_check", true, false, false},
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
    for (const Input& i : INPUTS)
        put(w, i.name, i.changed);

    click_button(w, "clear_rules");
    QCOMPARE(h.status(), u"规则已清除"_s);
    for (const Input& i : INPUTS)
        QVERIFY2(read(w, i.name) == i.start, i.name);
    QCOMPARE(w.numbering_type->currentText(), u"Base 10 (十进制)"_s);

    int remembered = 0;
    for (int round = 0; round < 2; ++round) {
        click_button(w, "restore_last_input");
        QCOMPARE(h.status(), u"已恢复上一次的输入内容"_s);
        for (const Input& i : INPUTS) {
            QVERIFY2(read(w, i.name) == (i.remembered ? i.changed : i.start), i.name);
            remembered += i.remembered;
        }
    }
    QCOMPARE(remembered, 2 * 60);
    // The panel and the record agree again, typed date format included.
    QCOMPARE(w.engine.rules.auto_date_format, u"%d"_s);
    QCOMPARE(w.engine.rules.numbering_type, 3);
    QVERIFY(w.engine.rules.ext_enabled);
}

void TestRulesResets::module_reset_keeps_the_tick_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("status");
    const std::pair<const char*, QString> modules[] = {
        {"regex_check", u"正则模块输入内容已清除"_s},
        {"replace_check", u"替换模块输入内容已清除"_s},
        {"remove_check", u"移除模块输入内容已清除"_s},
        {"add_check", u"添加模块输入内容已清除"_s},
        {"auto_date_check", u"自动日期模块输入内容已清除"_s},
        {"numbering_check", u"编号模块输入内容已清除"_s},
        {"name_check", u"文件名模块输入内容已清除"_s},
        {"case_check", u"大小写模块输入内容已清除"_s},
        {"move_check", u"移动/复制模块输入内容已清除"_s},
        {"folder_name_check", u"文件夹名模块输入内容已清除"_s},
        {"ext_check", u"扩展名模块输入内容已清除"_s},
    };
    for (const auto& [box, status] : modules)
        QTest::newRow(box) << QString::fromLatin1(box) << status;
}

void TestRulesResets::module_reset_keeps_the_tick()
{
    QFETCH(QString, box);
    QFETCH(QString, status);
    WindowHarness h;
    MainWindow& w = h.w();
    auto* group = w.findChild<ResetableGroupBox*>(box);
    const auto in_module
        = [&](const Input& i) { return box == QLatin1StringView(i.box) && box != QLatin1StringView(i.name); };
    group->setChecked(true);
    for (const Input& i : INPUTS) {
        if (in_module(i))
            put(w, i.name, i.changed);
    }

    group->reset_btn->click();
    QVERIFY(group->isChecked());
    QCOMPARE(h.status(), status);
    for (const Input& i : INPUTS) {
        if (in_module(i))
            QVERIFY2(read(w, i.name) == i.start, i.name);
    }
    // The reset took a snapshot first.
    click_button(w, "restore_last_input");
    for (const Input& i : INPUTS) {
        if (in_module(i))
            QVERIFY2(read(w, i.name) == (i.remembered ? i.changed : i.start), i.name);
    }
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
