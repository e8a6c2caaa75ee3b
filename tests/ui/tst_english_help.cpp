#include "core/online/update_check.h"
#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "core/records/logger.h"
#include "support/fake_http_server.h"
#include "support/ui/window_harness.h"
#include "ui/dialogs/log_viewer_dialog.h"
#include "ui/dialogs/update_dialog.h"
#include "ui/widgets/module_help_info.h"
#include "ui/widgets/module_help_popup.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// The help, the tips and the window's smaller dialogs under QUORLIN_LANG=en.
class TestEnglishHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void module_help_popup_speaks_english();
    void help_pages_speak_english();
    void help_search_finds_english_words_data();
    void help_search_finds_english_words();
    void daily_tip_speaks_english();
    void log_viewer_speaks_english_and_the_log_stays_chinese();
    void update_dialog_speaks_english();
    void update_check_speaks_english_data();
    void update_check_speaks_english();
};

void TestEnglishHelp::initTestCase()
{
    use_temporary_home();
    qputenv("QUORLIN_LANG", "en");
    QVERIFY(install_translations(*qApp, interface_language(data_folder())));
}

void TestEnglishHelp::module_help_popup_speaks_english()
{
    WindowHarness h;
    ResetableGroupBox* add = h.w().add_check;
    QCOMPARE(add->help_btn->toolTip(), u"Click to show or hide the instructions"_s);
    QCOMPARE(add->reset_btn->toolTip(), u"Reset: clears every input of this module"_s);
    add->help_btn->click();
    ModuleHelpPopup* popup = ResetableGroupBox::help_popup();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(ResetableGroupBox::current_help_module(), u"Add (7)"_s);
    QVERIFY(popup->text().startsWith(u"<b style='font-size:10pt;color:#333;'>Add Module</b>"_s));
    QVERIFY(
        popup->text().contains(u"[What it does]<br>Adds a prefix or suffix to the name, or inserts text."_s));

    // The example of names from Chinese tags stays Chinese.
    h.w().name_check->help_btn->click();
    QVERIFY(popup->text().startsWith(u"<b style='font-size:10pt;color:#333;'>Name Module</b>"_s));
    QVERIFY(popup->text().contains(u"{title}  → 03 周杰伦 - 晴天.mp3"_s));
    h.w().new_location_check->help_btn->click();
    QVERIFY(popup->text().contains(u"D:\\Sorted  → the files are moved to D:\\Sorted after renaming"_s));
    h.w().new_location_check->help_btn->click();
    QVERIFY(!popup->isVisible());

    // Every module finds its help under its English title.
    const QList<ResetableGroupBox*> boxes = h.w().findChildren<ResetableGroupBox*>();
    QCOMPARE(boxes.size(), 13);
    for (const ResetableGroupBox* box : boxes)
        QVERIFY2(MODULE_HELP_INFO.contains(box->title()), qPrintable(box->title()));
}

void TestEnglishHelp::help_pages_speak_english()
{
    WindowHarness h;
    h.w().action("show_help_content")->trigger();
    QCOMPARE(h.dialogs.last().kind, u"rich_information"_s);
    QCOMPARE(h.dialogs.last().title, u"Help Contents"_s);
    const QString contents = h.dialogs.last().text;
    QVERIFY(contents.startsWith(
        u"<h2>VellionAIQuorlin - Help</h2><h3>Getting started</h3><p>1. Choose a folder"_s));
    QVERIFY(contents.contains(u"<li><b>Move/Copy (6)</b> - Moves or copies part of the name</li>"_s));
    QVERIFY(contents.contains(u"</ul><h3>Options</h3><ul><li><b>Avoid Duplicates</b> - (on by default)"_s));
    QVERIFY(contents.endsWith(u"Digits too, Symbols too</b> - No effect yet</li></ul>"_s));

    // The index files each subject under a letter of its English words, in order.
    h.w().action("show_help_index")->trigger();
    QCOMPARE(h.dialogs.last().title, u"Help Index"_s);
    const QString index = h.dialogs.last().text;
    QVERIFY(index.startsWith(
        u"<h3>Help Index</h3><p><b>A</b></p><ul><li>Adding a prefix or suffix - the Add (7) module</li></ul>"
        u"<p><b>B</b></p><ul><li>Backing up rules - Options menu › Configuration › Save Current Configuration"_s));
    qsizetype at = 0;
    for (const QString& letter : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"Q"_s, u"R"_s, u"S"_s, u"T"_s}) {
        const qsizetype next = index.indexOf(u"<p><b>"_s + letter + u"</b></p>"_s, at);
        QVERIFY2(next >= at, qPrintable(letter));
        at = next;
    }
    QVERIFY(index.contains(u"<p><b>Q</b></p><ul><li>Quorlin - the Ctrl+R shortcut</li></ul>"_s));
}

void TestEnglishHelp::help_search_finds_english_words_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("part of a word")
        << u"CAS"_s << u"Search Result - Case"_s
        << u"The Case (4) module: changes the case of names.\nAll upper case, all lower case, Title Case and more."_s;
    QTest::newRow("tags keep the Chinese example")
        << u"tag"_s << u"Search Result - Tags"_s
        << u"The tag template of the Name (2) module: {artist} {album} {title} {track} {year} {genre} {make} "
           u"{model} {lens} {width} {height} {taken} in the fixed name come from music tags or photo "
           u"details.\n"
           u"Example: {track:02} {artist} - {title}  → 03 周杰伦 - 晴天.mp3"_s;
    QTest::newRow("nothing") << u"xyz"_s << u"Search Result"_s << u"No help found on 'xyz'."_s;
    QTest::newRow("a Chinese key is not an English one")
        << u"大小"_s << u"Search Result"_s << u"No help found on '大小'."_s;
}

void TestEnglishHelp::help_search_finds_english_words()
{
    QFETCH(QString, keyword);
    QFETCH(QString, title);
    QFETCH(QString, text);
    WindowHarness h;
    h.dialogs.text_answers.enqueue(keyword);
    h.w().action("show_help_search")->trigger();
    QCOMPARE(h.dialogs.shown.at(0).title, u"Search Help"_s);
    QCOMPARE(h.dialogs.shown.at(0).text, u"Enter a search word:"_s);
    QCOMPARE(h.dialogs.last().title, title);
    QCOMPARE(h.dialogs.last().text, text);
}

void TestEnglishHelp::daily_tip_speaks_english()
{
    WindowHarness h;
    for (int i = 0; i < 20; ++i) {
        h.w().action("show_daily_tip")->trigger();
        QCOMPARE(h.dialogs.last().title, u"Daily Tip"_s);
        QVERIFY2(h.dialogs.last().text.startsWith(u"Tip: "_s), qPrintable(h.dialogs.last().text));
    }
}

void TestEnglishHelp::log_viewer_speaks_english_and_the_log_stays_chinese()
{
    QTemporaryDir dir;
    RenameToolLogger logger(dir.path());
    ScriptedDialogs dialogs;
    LogViewerDialog viewer(logger, dialogs);
    QCOMPARE(viewer.windowTitle(), u"Operation Log"_s);
    QCOMPARE(viewer.log_text->toPlainText(), u"No operations logged yet"_s);
    QStringList buttons;
    for (const char* name : {"refresh_log", "export_log", "open_log_folder", "close_log"})
        buttons << viewer.findChild<QPushButton*>(QLatin1StringView(name))->text();
    QCOMPARE(buttons, (QStringList {u"Refresh"_s, u"Export Log"_s, u"Open Log Folder"_s, u"Close"_s}));

    logger.log_batch_start(1);
    logger.log_rename_operation(u"/a/x.txt"_s, u"/a/y.txt"_s, true, u"成功"_s);
    viewer.findChild<QPushButton*>(u"refresh_log"_s)->click();
    QVERIFY(viewer.log_text->toPlainText().contains(u"] 开始Quorlin - 共 1 个文件"_s));
    QVERIFY(viewer.log_text->toPlainText().contains(u"✓ 成功 | x.txt → y.txt | 成功"_s));

    const QString target = dir.filePath(u"exported.txt"_s);
    dialogs.path_answers.enqueue(target);
    viewer.findChild<QPushButton*>(u"export_log"_s)->click();
    QCOMPARE(dialogs.shown.at(0).title, u"Export Log"_s);
    QCOMPARE(dialogs.shown.at(0).text, u"Text files (*.txt)"_s);
    QCOMPARE(dialogs.last().title, u"Success"_s);
    QCOMPARE(dialogs.last().text, u"Log exported to:\n"_s + target);
    dialogs.path_answers.enqueue(dir.filePath(u"no/such/folder/log.txt"_s));
    viewer.findChild<QPushButton*>(u"export_log"_s)->click();
    QCOMPARE(dialogs.last().title, u"Error"_s);
    QCOMPARE(dialogs.last().text, u"Export failed"_s);
}

void TestEnglishHelp::update_dialog_speaks_english()
{
    UpdateDialog dialog(nullptr, u"1.2.0"_s, u"x"_s, [] {});
    QCOMPARE(dialog.windowTitle(), u"New Version Available"_s);
    QCOMPARE(dialog.version_label->text(), u"Latest version: 1.2.0"_s);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    QVERIFY2(labels.contains(u"What's new:"_s), qPrintable(labels.join(u'|')));
    QCOMPARE(dialog.findChild<QPushButton*>(u"remind_later"_s)->text(), u"Remind Me Later"_s);
    QCOMPARE(dialog.findChild<QPushButton*>(u"accept_update"_s)->text(), u"Update Now"_s);
    QCOMPARE(evaluate_update_answer(R"({"has_update":true})").offer.update_log, u"No release notes"_s);
}

void TestEnglishHelp::update_check_speaks_english_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: no service is asked
    QTest::addColumn<QString>("address"); // used without a service
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("up to date") << QByteArray(R"({"has_update":false})") << QString()
                                << u"Check for Updates"_s
                                << u"Current version: 1.0.1\n\nYou are using the latest version!"_s;
    QTest::newRow("incomplete")
        << QByteArray(R"({"has_update":true,"version":"1.2.0"})") << QString() << u"Check for Updates"_s
        << u"Version 1.2.0 is available, but its package details are incomplete, so it cannot be installed for now."_s;
    QTest::newRow("not JSON") << QByteArray("[1]") << QString() << u"Update Error"_s
                              << u"The update check failed: Invalid JSON: not an object"_s;
    QTest::newRow("not configured") << QByteArray() << QString() << u"Update Error"_s
                                    << u"The update check failed: No update service address is configured"_s;
    // The web client's own reason, which the logs keep in Chinese.
    QTest::newRow("not a web address")
        << QByteArray() << u"ftp://u.test/check"_s << u"Update Error"_s
        << u"The update check failed: Invalid address: ftp://u.test/check?software=10002&version=1.0.1"_s;
}

void TestEnglishHelp::update_check_speaks_english()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, address);
    QFETCH(QString, title);
    QFETCH(QString, text);
    FakeHttpServer server;
    QVERIFY(server.start_in_thread());
    server.route("GET", u"/check"_s, HttpResponse::json(answer));
    qputenv("QUORLIN_UPDATE_URL", answer.isEmpty() ? address.toUtf8() : server.url(u"/check"_s).toEncoded());
    WindowHarness h;
    h.w().check_update(false);
    qunsetenv("QUORLIN_UPDATE_URL");
    QCOMPARE(h.dialogs.last().title, title);
    QCOMPARE(h.dialogs.last().text, text);
}

QTEST_MAIN(TestEnglishHelp)
#include "tst_english_help.moc"
