#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "support/ui/window_harness.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// The window as it starts under QUORLIN_LANG=en.
class TestEnglishWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void menus_speak_english();
    void language_choice_is_confirmed_in_english();
    void rules_panel_speaks_english();
    void frame_and_about_box_speak_english();
};

void TestEnglishWindow::initTestCase()
{
    use_temporary_home();
    qputenv("QUORLIN_LANG", "en");
    QVERIFY(install_translations(*qApp, interface_language(data_folder())));
}

void TestEnglishWindow::menus_speak_english()
{
    WindowHarness h;
    QStringList titles;
    for (QAction* a : h.w().menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList {u"&File"_s, u"&Actions"_s, u"&Options"_s, u"&Help"_s}));
    QCOMPARE(h.w().action("open_folder")->text(), u"&Open"_s);
    QCOMPARE(h.w().action("undo_rename")->text(), u"&Undo Rename"_s);
    QCOMPARE(h.w().action("save_current_config")->text(), u"Save Current Configuration"_s);
    QCOMPARE(h.w().action("sort_by_name")->text(), u"By Name"_s);
    QCOMPARE(h.w().findChild<QMenu*>(u"language_menu"_s)->title(), u"Language"_s);
    // Each language keeps its own name.
    QCOMPARE(h.w().action("language_chinese")->text(), u"中文"_s);
    QVERIFY(h.w().action("language_english")->isChecked());
}

void TestEnglishWindow::language_choice_is_confirmed_in_english()
{
    WindowHarness h;
    h.w().action("language_chinese")->trigger();
    QCOMPARE(h.dialogs.last().kind, u"information"_s);
    QCOMPARE(h.dialogs.last().title, u"Language"_s);
    QCOMPARE(h.dialogs.last().text, u"The interface language changes at the next start."_s);
    QCOMPARE(stored_language(h.w().config_manager.CONFIG_DIR), Language::Chinese);
}

void TestEnglishWindow::rules_panel_speaks_english()
{
    WindowHarness h;
    QCOMPARE(h.w().findChild<QGroupBox*>(u"replace_check"_s)->title(), u"Replace (3)"_s);
    QCOMPARE(h.w().findChild<QGroupBox*>(u"auto_date_check"_s)->title(), u"Auto Date (8)"_s);
    QCOMPARE(h.w().findChild<QCheckBox*>(u"remove_digits"_s)->text(), u"Digits"_s);
    const auto* mode = h.w().findChild<QComboBox*>(u"remove_crop_mode"_s);
    QCOMPARE(mode->itemText(0), u"None"_s);
    QCOMPARE(mode->itemText(1), u"Before"_s);
    QCOMPARE(h.w().findChild<QGroupBox*>(u"new_location_check"_s)->title(), u"New Location (13)"_s);
    h.dialogs.question_answers.enqueue(false);
    h.w().restore_config();
    QCOMPARE(h.dialogs.last().kind, u"question"_s);
    QCOMPARE(h.dialogs.last().title, u"Confirm Restore"_s);
    // The date orders are the rule's values, not interface texts.
    QCOMPARE(h.w().findChild<QComboBox*>(u"auto_date_format"_s)->itemText(0), u"年月日"_s);
}

void TestEnglishWindow::frame_and_about_box_speak_english()
{
    WindowHarness h;
    QCOMPARE(h.w().status_msg_label->text(), u"Ready - choose a folder or drop files to start"_s);
    QCOMPARE(h.w().folder_tree->topLevelItem(0)->text(0), u"This Computer"_s);
    QCOMPARE(h.w().file_table->model()->headerData(1, Qt::Horizontal).toString(), u"New Name"_s);
    h.w().action("show_about")->trigger();
    QCOMPARE(h.dialogs.last().kind, u"about"_s);
    QCOMPARE(h.dialogs.last().title, u"About"_s);
    QVERIFY(
        h.dialogs.last().text.startsWith(u"VellionAIQuorlin v1.0\n\nRenames by many kinds of rules:\n"_s));
}

QTEST_MAIN(TestEnglishWindow)
#include "tst_english_window.moc"
