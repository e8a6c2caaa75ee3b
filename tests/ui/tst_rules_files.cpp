#include "core/records/config_manager.h"
#include "support/named_pipe.h"
#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

using PanelSetUp = std::function<void(MainWindow&)>;
using RulesChange = std::function<void(RenameRules&)>;
Q_DECLARE_METATYPE(PanelSetUp)
Q_DECLARE_METATYPE(RulesChange)

namespace {

// Names of the fields in which two records differ.
QStringList differing_fields(const RenameRules& a, const RenameRules& b)
{
    QStringList names;
    for (const RuleField& f : rule_fields()) {
        const bool same = (f.flag && a.*f.flag == b.*f.flag) || (f.number && a.*f.number == b.*f.number)
            || (f.text && a.*f.text == b.*f.text) || (f.case_mode && a.*f.case_mode == b.*f.case_mode);
        if (!same)
            names << QLatin1StringView(f.name);
    }
    return names;
}

// Every field differs from what the panel shows at start, within the
// widgets' ranges and with every module holding something.
RenameRules every_field_changed()
{
    RenameRules r;
    r.regex_enabled = true;
    r.regex_pattern = u"(\\d+)"_s;
    r.regex_replace = u"第\\1集"_s;
    r.regex_case_insensitive = true;
    r.replace_enabled = true;
    r.replace_find = u"副本"_s;
    r.replace_with = u"正本"_s;
    r.replace_case_sensitive = true;
    r.remove_enabled = true;
    r.remove_first_n = 1;
    r.remove_last_n = 2;
    r.remove_from = 3;
    r.remove_to = 4;
    r.remove_chars = u"#"_s;
    r.remove_words = u"draft"_s;
    r.remove_crop_mode = 2;
    r.remove_crop_text = u"-"_s;
    r.remove_digits = r.remove_chinese = r.remove_trim = r.remove_ds = true;
    r.remove_accents = r.remove_chars_check = r.remove_symbols = true;
    r.remove_lead_dots = 1;
    r.add_enabled = true;
    r.add_prefix = u"[2024]"_s;
    r.add_suffix = u"_end"_s;
    r.add_insert = u"X"_s;
    r.add_insert_pos = 2;
    r.add_word_space = true;
    r.auto_date_enabled = true;
    r.auto_date_mode = 1;
    r.auto_date_format = u"日月年"_s;
    r.auto_date_pos = 2;
    r.auto_date_sep = u"-"_s;
    r.auto_date_connect = u"+"_s;
    r.auto_date_custom = u"%Y"_s;
    r.auto_date_center = true;
    r.auto_date_distance = 3;
    r.numbering_enabled = true;
    r.numbering_mode = 4;
    r.numbering_start = 7;
    r.numbering_increment = 2;
    r.numbering_padding = 3;
    r.numbering_separator = u"."_s;
    r.numbering_insert_pos = 5;
    r.numbering_break = 9;
    r.numbering_type = 14;
    r.numbering_roman = 2;
    r.name_enabled = true;
    r.name_mode = 3;
    r.name_fixed = u"名"_s;
    r.case_enabled = true;
    r.case_mode = CaseMode::LOWER;
    r.case_exception = u"keep"_s;
    r.move_enabled = true;
    r.move_copy_mode = 3;
    r.move_copy_from = 1;
    r.move_copy_target = 3;
    r.move_copy_count = 2;
    r.move_copy_separator = u"~"_s;
    r.ext_enabled = true;
    r.ext_mode = 5;
    r.ext_fixed = u"bak"_s;
    r.folder_name_enabled = true;
    r.folder_name_pos = 1;
    r.folder_name_separator = u"|"_s;
    r.folder_name_levels = 3;
    return r;
}

QString write_rule_file(const TempTree& tree, const RenameRules& rules)
{
    const QString path = tree.at(u"rules.json"_s);
    return ConfigManager().save_rules(rules, path) ? path : QString();
}

// Through the menu, as the user loads a file.
void load(WindowHarness& h, const QString& path)
{
    h.dialogs.path_answers.enqueue(path);
    h.w().action("load_config")->trigger();
}

void number_at_its_largest(MainWindow& w)
{
    w.numbering_check->setChecked(true);
    w.numbering_mode->setCurrentIndex(1);
    w.numbering_start->setValue(99999);
}

void upper_case_after_a_replace(MainWindow& w)
{
    w.case_check->setChecked(true);
    w.replace_check->setChecked(true);
    w.replace_find->setText(u"a"_s);
    w.replace_with->setText(u"c"_s);
}

} // namespace

class TestRulesFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void loaded_file_shows_every_value();
    void loaded_case_insensitive_regex_shows_in_no_widget();
    void loading_what_the_panel_shows_changes_nothing();
    void loaded_rules_rename_as_previewed_data();
    void loaded_rules_rename_as_previewed();
    void failed_load_changes_nothing_data();
    void failed_load_changes_nothing();
    void save_writes_the_panel();
    void saving_a_loaded_file_writes_its_bytes_data();
    void saving_a_loaded_file_writes_its_bytes();
    void save_as_names_the_path_and_reports_failure();
};

void TestRulesFiles::loaded_file_shows_every_value()
{
    TempTree tree;
    const RenameRules loaded = every_field_changed();
    const QString path = write_rule_file(tree, loaded);
    QVERIFY(!path.isEmpty());
    WindowHarness h;
    MainWindow& w = h.w();

    load(h, path);
    QCOMPARE(h.dialogs.shown.first().title, u"加载配置"_s);
    QCOMPARE(h.dialogs.shown.first().text, u"配置文件 (*.json)"_s);
    QCOMPARE(h.dialogs.last().title, u"成功"_s);
    QCOMPARE(h.dialogs.last().text, u"配置已加载"_s);

    // The record is what the panel gives back: every field reached its widget.
    QCOMPARE(differing_fields(w.engine.rules, loaded), QStringList());
    QVERIFY(w.remove_check->isChecked());
    QCOMPARE(w.remove_check->styleSheet(), ResetableGroupBox::STYLE_CHECKED);
    QCOMPARE(w.remove_crop_mode->currentText(), u"在后"_s);
    QCOMPARE(w.remove_crop_text->text(), u"-"_s);
    QCOMPARE(w.remove_lead_dots->currentText(), u"移除"_s);
    QCOMPARE(w.case_mode->currentText(), u"小写"_s);
    QCOMPARE(w.auto_date_type->currentText(), u"后缀"_s);
    QCOMPARE(w.auto_date_format->currentText(), u"日月年"_s);
    QCOMPARE(w.numbering_at->value(), 5);
    QCOMPARE(w.numbering_type->currentText(), u"Base 16 (十六进制)"_s);
    QCOMPARE(w.move_from->value(), 1);
    QCOMPARE(w.folder_name_sep->text(), u"|"_s);
    QCOMPARE(w.regex_replace->text(), u"第\\1集"_s);
    // 字空间 is not read, so it does not show the loaded value.
    QVERIFY(!w.add_word_space->isChecked());
    QCOMPARE(w.case_exception->text(), u"keep"_s);
}

void TestRulesFiles::loaded_case_insensitive_regex_shows_in_no_widget()
{
    TempTree tree;
    const QString file = tree.file(u"files/ABCdef.txt"_s);
    RenameRules rules;
    rules.regex_enabled = true;
    rules.regex_pattern = u"abc"_s;
    rules.regex_replace = u"X"_s;
    rules.regex_case_insensitive = true;
    const QString path = write_rule_file(tree, rules);
    WindowHarness h;
    MainWindow& w = h.w();
    w.load_folder(tree.at(u"files"_s));
    w.remove_check->setChecked(true);

    load(h, path);
    QCOMPARE(h.cell(0, 1), u"Xdef.txt"_s);
    // Unticked by the load: grey, and its inputs still editable.
    QVERIFY(!w.remove_check->isChecked());
    QCOMPARE(w.remove_check->styleSheet(), ResetableGroupBox::STYLE_UNCHECKED);
    QVERIFY(w.remove_first_n->isEnabled());
    // Later edits copy the panel again, but leave the flag alone.
    w.add_check->setChecked(true);
    QCOMPARE(h.cell(0, 1), u"Xdef.txt"_s);
    QVERIFY(w.engine.rules.regex_case_insensitive);

    // A reset replaces the record; the same pattern is case-sensitive again.
    w.clear_rules();
    w.regex_check->setChecked(true);
    w.regex_pattern->setText(u"abc"_s);
    w.regex_replace->setText(u"X"_s);
    QCOMPARE(h.cell(0, 1), u"ABCdef.txt"_s);
}

void TestRulesFiles::loading_what_the_panel_shows_changes_nothing()
{
    TempTree tree;
    WindowHarness h;
    MainWindow& w = h.w();
    w.sync_rules_to_engine();
    // The panel's own values, plus what no widget shows: the case box keeps
    // its item for NONE, the word-space flag has no widget that is read.
    RenameRules rules = w.engine.rules;
    rules.case_mode = CaseMode::NONE;
    rules.add_word_space = true;
    const QString path = write_rule_file(tree, rules);

    load(h, path);
    QCOMPARE(differing_fields(w.engine.rules, rules), QStringList());
    QCOMPARE(w.case_mode->currentIndex(), 0);
}

// Values the panel cannot show: a number beyond its widget is loaded as the
// widget shows it, also where the widget held that already; a case mode of
// NONE stays as loaded when the file holds what the panel shows otherwise.
// Either way the rename gives the names the preview shows.
void TestRulesFiles::loaded_rules_rename_as_previewed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<PanelSetUp>("panel");
    QTest::addColumn<QString>("previewed");
    QTest::addColumn<RulesChange>("in_file");
    QTest::addColumn<QStringList>("not_as_in_file");
    QTest::addColumn<QString>("renamed");
    QTest::newRow("number beyond its widget")
        << u"a.txt"_s << PanelSetUp(number_at_its_largest) << u"99999a.txt"_s
        << RulesChange([](RenameRules& r) { r.numbering_start = 200000; })
        << QStringList {u"numbering_start"_s} << u"99999a.txt"_s;
    QTest::newRow("case mode NONE, its box ticked")
        << u"ab.txt"_s << PanelSetUp(upper_case_after_a_replace) << u"CB.txt"_s
        << RulesChange([](RenameRules& r) { r.case_mode = CaseMode::NONE; }) << QStringList() << u"cb.txt"_s;
}

void TestRulesFiles::loaded_rules_rename_as_previewed()
{
    QFETCH(QString, name);
    QFETCH(PanelSetUp, panel);
    QFETCH(QString, previewed);
    QFETCH(RulesChange, in_file);
    QFETCH(QStringList, not_as_in_file);
    QFETCH(QString, renamed);
    TempTree tree;
    tree.file(u"files/"_s + name);
    WindowHarness h;
    MainWindow& w = h.w();
    w.load_folder(tree.at(u"files"_s));
    panel(w);
    QCOMPARE(h.cell(0, 1), previewed);
    RenameRules rules = w.engine.rules;
    in_file(rules);

    load(h, write_rule_file(tree, rules));
    QCOMPARE(differing_fields(w.engine.rules, rules), not_as_in_file);
    QCOMPARE(h.cell(0, 1), renamed);
    w.select_all_files();
    h.dialogs.question_answers.enqueue(true);
    w.execute_rename();
    QCOMPARE(tree.names(u"files"_s), QStringList {renamed});
}

void TestRulesFiles::failed_load_changes_nothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown member") << u"bad.json"_s;
    QTest::newRow("named pipe, which would block") << u"pipe.json"_s;
}

void TestRulesFiles::failed_load_changes_nothing()
{
    QFETCH(QString, name);
    TempTree tree;
    tree.file(u"bad.json"_s, "{\n  \"add_prefix\": \"x\",\n  \"by_hand\": 1\n}");
    const NamedPipe pipe(tree.at(u"pipe.json"_s));
    const QString path = tree.at(name);
    WindowHarness h;
    MainWindow& w = h.w();
    w.add_prefix->setText(u"kept"_s);
    const RenameRules before = w.engine.rules;

    load(h, path);
    QCOMPARE(h.dialogs.last().kind, u"warning"_s);
    QCOMPARE(h.dialogs.last().title, u"错误"_s);
    QCOMPARE(h.dialogs.last().text, u"加载配置失败"_s);
    QCOMPARE(w.add_prefix->text(), u"kept"_s);
    QCOMPARE(differing_fields(w.engine.rules, before), QStringList());

    // Cancelling the chooser does nothing at all.
    const qsizetype shown = h.dialogs.shown.size();
    w.load_config();
    QCOMPARE(h.dialogs.shown.size(), shown + 1);
}

void TestRulesFiles::save_writes_the_panel()
{
    TempTree tree;
    const QString path = tree.at(u"saved.json"_s);
    WindowHarness h;
    MainWindow& w = h.w();
    w.add_check->setChecked(true);
    w.add_prefix->setText(u"前"_s);
    w.regex_check->setChecked(true); // ticked but empty

    h.dialogs.path_answers.enqueue(path);
    QAction* save = w.action("save_config");
    QVERIFY(save->isEnabled());
    save->trigger();
    const auto chooser = h.dialogs.shown.at(h.dialogs.shown.size() - 2);
    QCOMPARE(chooser.kind, u"save_file"_s);
    QCOMPARE(chooser.title, u"保存配置"_s);
    QCOMPARE(chooser.text, u"配置文件 (*.json)"_s);
    QCOMPARE(chooser.dir, QDir::currentPath());
    QCOMPARE(h.dialogs.last().title, u"成功"_s);
    QCOMPARE(h.dialogs.last().text, u"配置已保存"_s);

    const std::optional<RenameRules> saved = ConfigManager().load_rules(path);
    QVERIFY(saved);
    QVERIFY(saved->add_enabled);
    QCOMPARE(saved->add_prefix, u"前"_s);
    QVERIFY(!saved->regex_enabled);
    QCOMPARE(saved->case_mode, CaseMode::UPPER);
    QCOMPARE(saved->numbering_type, 8);
    QCOMPARE(saved->auto_date_format, u"年月日"_s);
}

// Saving writes the rules the preview and the rename use, also a value the
// panel cannot show (kept when the file holds what the panel shows otherwise).
void TestRulesFiles::saving_a_loaded_file_writes_its_bytes_data()
{
    QTest::addColumn<PanelSetUp>("panel");
    QTest::addColumn<RulesChange>("in_file");
    QTest::newRow("every field changed")
        << PanelSetUp([](MainWindow&) {}) << RulesChange([](RenameRules& r) { r = every_field_changed(); });
    QTest::newRow("case mode NONE, its box ticked") << PanelSetUp(
        upper_case_after_a_replace) << RulesChange([](RenameRules& r) { r.case_mode = CaseMode::NONE; });
}

void TestRulesFiles::saving_a_loaded_file_writes_its_bytes()
{
    QFETCH(PanelSetUp, panel);
    QFETCH(RulesChange, in_file);
    TempTree tree;
    WindowHarness h;
    panel(h.w());
    RenameRules rules = h.w().engine.rules;
    in_file(rules);
    const QString loaded = write_rule_file(tree, rules);
    load(h, loaded);
    const QString saved = tree.at(u"saved.json"_s);
    h.dialogs.path_answers.enqueue(saved);
    h.w().action("save_config")->trigger();
    QCOMPARE(h.dialogs.last().text, u"配置已保存"_s);
    QFile written(saved);
    QFile read(loaded);
    QVERIFY(written.open(QIODevice::ReadOnly) && read.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), read.readAll());
}

void TestRulesFiles::save_as_names_the_path_and_reports_failure()
{
    TempTree tree;
    const QString path = tree.at(u"as.json"_s);
    WindowHarness h;
    MainWindow& w = h.w();

    h.dialogs.path_answers.enqueue(path);
    w.save_config_as();
    QCOMPARE(h.dialogs.shown.first().title, u"另存为配置"_s);
    QCOMPARE(h.dialogs.shown.first().text, u"配置文件 (*.json);;所有文件 (*.*)"_s);
    QCOMPARE(h.dialogs.last().text, u"配置已保存到:\n"_s + path);
    QVERIFY(QFile::exists(path));

    h.dialogs.path_answers.enqueue(tree.at(u"no/such/folder/as.json"_s));
    w.save_config_as();
    QCOMPARE(h.dialogs.last().kind, u"warning"_s);
    QCOMPARE(h.dialogs.last().title, u"错误"_s);
    QCOMPARE(h.dialogs.last().text, u"保存配置失败"_s);
}

QTEST_MAIN(TestRulesFiles)
#include "tst_rules_files.moc"
