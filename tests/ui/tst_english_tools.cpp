#include "core/batch/undo_script.h"
#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/start_folder.h"
#include "ui/main_window/table_columns.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// The tools, the rule files, the table's types and the start under QUORLIN_LANG=en.
class TestEnglishTools : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void character_conversion_speaks_english();
    void pair_import_reports_in_english();
    void rule_files_report_in_english();
    void debug_names_speak_english();
    void type_column_speaks_english_data();
    void type_column_speaks_english();
    void type_column_fits_the_longest_type();
    void undo_script_filter_speaks_english();
    void start_entries_are_reported_in_english();
};

namespace {

void click(QDialog& dialog, const char* button)
{
    dialog.findChild<QPushButton*>(QLatin1StringView(button))->click();
}

} // namespace

void TestEnglishTools::initTestCase()
{
    use_temporary_home();
    qputenv("QUORLIN_LANG", "en");
    QVERIFY(install_translations(*qApp, interface_language(data_folder())));
}

void TestEnglishTools::character_conversion_speaks_english()
{
    TempTree tree;
    tree.file(u"a b.txt"_s);
    WindowHarness h;
    h.w().load_folder(tree.path());
    QStringList texts;
    QString unchanged_preview;
    h.dialogs.exec_handlers.enqueue([&](QDialog& dialog) {
        texts << h.w().char_fullwidth_to_half->text() << h.w().char_case_title->text()
              << dialog.findChild<QPushButton*>(u"apply_char_convert"_s)->text();
        click(dialog, "preview_char_convert");
        unchanged_preview = h.w().char_preview_text->toPlainText();
        click(dialog, "apply_char_convert");
        h.w().char_space_to_underscore->click();
        select_rows(h.w(), {0});
        click(dialog, "apply_char_convert");
        return dialog.result();
    });
    h.w().action("show_char_convert")->trigger();
    QCOMPARE(h.dialogs.shown.at(0).title, u"Character Conversion"_s);
    QCOMPARE(texts, (QStringList {u"Full-width → half-width"_s, u"Title Case"_s, u"Apply Conversion"_s}));
    QCOMPARE(unchanged_preview, u"No file name needs converting"_s);
    QCOMPARE(h.dialogs.shown.at(1).title, u"Note"_s);
    QCOMPARE(h.dialogs.shown.at(1).text, u"Select the files to convert first"_s);
    QCOMPARE(h.cell(0, COLUMN_NEW_NAME), u"a_b.txt"_s);
    QCOMPARE(h.w().statusBar()->currentMessage(), u"Character conversion applied to the preview of 1 file"_s);
}

void TestEnglishTools::pair_import_reports_in_english()
{
    TempTree tree;
    tree.file(u"files/a.txt"_s);
    WindowHarness h;
    h.w().load_folder(tree.at(u"files"_s));
    h.dialogs.path_answers.enqueue(tree.file(u"pairs.txt"_s, "a.txt|first.txt\nmissing.txt|x.txt\n"));
    h.w().action("import_rename_pairs")->trigger();
    QCOMPARE(h.dialogs.shown.at(0).title, u"Import Rename Pairs"_s);
    QCOMPARE(h.dialogs.shown.at(0).text, u"Text files (*.txt);;CSV files (*.csv);;All files (*.*)"_s);
    QCOMPARE(h.dialogs.last().title, u"Import Finished"_s);
    QCOMPARE(h.dialogs.last().text,
        u"Rename pairs imported: 1\n\nNot matched: 1\n  missing.txt\n\n"
        "File format:\none pair a line, as: old name<separator>new name\nSeparators: Tab, |, ->, comma"_s);

    h.dialogs.path_answers.enqueue(tree.file(u"bad.txt"_s, "a.txt|b.txt\n\xff.txt|c.txt\n"));
    h.w().action("import_rename_pairs")->trigger();
    QCOMPARE(h.dialogs.last().kind, u"warning"_s);
    QCOMPARE(h.dialogs.last().title, u"Import Failed"_s);
    QCOMPARE(h.dialogs.last().text, u"The file could not be read:\nLine 2 is not valid UTF-8 text"_s);
    h.dialogs.path_answers.enqueue(tree.at(u"files"_s));
    h.w().action("import_rename_pairs")->trigger();
    QCOMPARE(h.dialogs.last().text, u"The file could not be read:\nNot a regular file"_s);

    h.w().action("clear_import_pairs")->trigger();
    QCOMPARE(h.w().statusBar()->currentMessage(), u"All imported pairs cleared"_s);
}

void TestEnglishTools::rule_files_report_in_english()
{
    TempTree tree;
    const QString saved = tree.at(u"rules.json"_s);
    WindowHarness h;
    h.dialogs.path_answers.enqueue(saved);
    h.w().save_config_as();
    QCOMPARE(h.dialogs.shown.at(0).title, u"Save Configuration As"_s);
    QCOMPARE(h.dialogs.shown.at(0).text, u"Configuration files (*.json);;All files (*.*)"_s);
    QCOMPARE(h.dialogs.last().title, u"Success"_s);
    QCOMPARE(h.dialogs.last().text, u"Configuration saved to:\n"_s + saved);
    // The file itself is data: the start rules' date format stays as it is.
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"auto_date_format\": \"年月日\""));

    h.dialogs.path_answers.enqueue(tree.file(u"broken.json"_s, "{"));
    h.w().load_config();
    QCOMPARE(h.dialogs.last().kind, u"warning"_s);
    QCOMPARE(h.dialogs.last().title, u"Error"_s);
    QCOMPARE(h.dialogs.last().text, u"The configuration could not be loaded"_s);

    h.dialogs.path_answers.enqueue(saved);
    h.w().load_config();
    QCOMPARE(h.dialogs.last().text, u"Configuration loaded"_s);
}

void TestEnglishTools::debug_names_speak_english()
{
    TempTree tree;
    tree.file(u"files/a.txt"_s);
    WindowHarness h;
    h.w().action("debug_new_names")->trigger();
    QCOMPARE(h.dialogs.last().title, u"Note"_s);
    QCOMPARE(h.dialogs.last().text, u"There are no files to debug"_s);

    h.w().load_folder(tree.at(u"files"_s));
    QString text;
    h.dialogs.exec_handlers.enqueue([&](QDialog& dialog) {
        text = dialog.findChild<QPlainTextEdit*>()->toPlainText();
        return int(QDialog::Rejected);
    });
    h.w().action("debug_new_names")->trigger();
    QCOMPARE(h.dialogs.last().title, u"Debug New Names"_s);
    QCOMPARE(text,
        u"New name debug information:\n"
        "==================================================\n"
        "\n"
        "[1] - Unchanged\n"
        "    Old name: a.txt\n"
        "    New name: a.txt\n"
        "    Length: 5 -> 5\n"_s);
}

void TestEnglishTools::type_column_speaks_english_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("known extension") << u"notes.MD"_s << u"Markdown document"_s;
    QTest::newRow("unknown extension") << u"data.abc"_s << u"ABC file"_s;
    QTest::newRow("no extension") << u"README"_s << u"File"_s;
}

void TestEnglishTools::type_column_speaks_english()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    TempTree tree;
    tree.file(u"files/"_s + name);
    WindowHarness h;
    h.w().load_folder(tree.at(u"files"_s));
    QCOMPARE(h.cell(0, COLUMN_TYPE), type);
}

void TestEnglishTools::type_column_fits_the_longest_type()
{
    WindowHarness h;
    const QTableView* table = h.w().file_table;
    const int text_margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    QVERIFY(table->columnWidth(COLUMN_TYPE) - text_margins
        >= table->fontMetrics().horizontalAdvance(u"PPTX presentation"_s));
}

void TestEnglishTools::undo_script_filter_speaks_english()
{
    // The chooser's filter is interface; the script's own lines are not.
    QCOMPARE(native_undo_script().filter, u"Shell scripts (*.sh)"_s);
    QVERIFY(QString::fromUtf8(native_undo_script().write({})).contains(u"正在撤消重命名..."_s));
}

void TestEnglishTools::start_entries_are_reported_in_english()
{
    TempTree tree;
    const QStringList entries {tree.file(u"a.txt"_s), tree.folder(u"b"_s)};
    WindowHarness h;
    open_start_arguments(h.w(), entries);
    QTRY_COMPARE(h.w().file_list.size(), 2);
    QCOMPARE(h.status(), u"Loaded 2 entries"_s);
}

QTEST_MAIN(TestEnglishTools)
#include "tst_english_tools.moc"
