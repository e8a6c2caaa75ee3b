#include "core/records/logger.h"
#include "support/ui/opened_urls.h"
#include "support/ui/scripted_dialogs.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/log_viewer_dialog.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

class TestToolsLogViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void placeholder_then_refresh_shows_another_run();
    void export_before_any_rename();
    void export_failure_and_cancel();
    void open_folder_only_when_it_exists();
    void menu_item_opens_the_viewer();

private:
    QTemporaryDir home;
    QString log_dir() const { return home.filePath(u"logs"_s); }
    static void click(LogViewerDialog& dialog, const char* button)
    {
        QPushButton* found = dialog.findChild<QPushButton*>(QLatin1StringView(button));
        QVERIFY(found);
        found->click();
    }
};

void TestToolsLogViewer::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QUORLIN_LOG_DIR", QFile::encodeName(log_dir()));
}

void TestToolsLogViewer::placeholder_then_refresh_shows_another_run()
{
    QTemporaryDir dir;
    RenameToolLogger logger(dir.path());
    ScriptedDialogs dialogs;
    LogViewerDialog viewer(logger, dialogs);
    QCOMPARE(viewer.windowTitle(), u"操作日志"_s);
    QCOMPARE(viewer.log_text->toPlainText(), u"暂无操作日志"_s);

    RenameToolLogger other_run(dir.path());
    other_run.log_batch_start(1);
    other_run.log_rename_operation(u"/a/x.txt"_s, u"/a/y.txt"_s, true, u"成功"_s);
    QCOMPARE(viewer.log_text->toPlainText(), u"暂无操作日志"_s);
    click(viewer, "refresh_log");
    const QString text = viewer.log_text->toPlainText();
    QVERIFY(text.contains(u"开始Quorlin - 共 1 个文件"_s));
    QVERIFY(text.contains(u"✓ 成功 | x.txt → y.txt | 成功"_s));
}

void TestToolsLogViewer::export_before_any_rename()
{
    QTemporaryDir dir;
    RenameToolLogger logger(dir.path());
    ScriptedDialogs dialogs;
    const QString target = dir.filePath(u"exported.txt"_s);
    dialogs.path_answers.enqueue(target);
    LogViewerDialog viewer(logger, dialogs);
    click(viewer, "export_log");

    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown[0].kind, u"save_file"_s);
    QCOMPARE(dialogs.shown[0].title, u"导出日志"_s);
    QCOMPARE(dialogs.shown[0].dir, u"rename_log.txt"_s);
    QCOMPARE(dialogs.shown[0].text, u"文本文件 (*.txt)"_s);
    QCOMPARE(dialogs.shown[1].kind, u"information"_s);
    QCOMPARE(dialogs.shown[1].title, u"成功"_s);
    QCOMPARE(dialogs.shown[1].text, u"日志已导出到:\n"_s + target);
    QFile exported(target);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), u"暂无操作日志"_s.toUtf8());
}

void TestToolsLogViewer::export_failure_and_cancel()
{
    QTemporaryDir dir;
    RenameToolLogger logger(dir.path());
    ScriptedDialogs dialogs;
    dialogs.path_answers.enqueue(dir.filePath(u"no/such/folder/log.txt"_s));
    LogViewerDialog viewer(logger, dialogs);
    click(viewer, "export_log");
    QCOMPARE(dialogs.last().kind, u"warning"_s);
    QCOMPARE(dialogs.last().title, u"错误"_s);
    QCOMPARE(dialogs.last().text, u"导出失败"_s);

    dialogs.shown.clear();
    click(viewer, "export_log"); // no answer left: cancelled
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.last().kind, u"save_file"_s);
}

void TestToolsLogViewer::open_folder_only_when_it_exists()
{
    OpenedUrls opened;
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"logs"_s);
    RenameToolLogger logger(folder);
    ScriptedDialogs dialogs;
    LogViewerDialog viewer(logger, dialogs);

    click(viewer, "open_log_folder");
    QCOMPARE(opened.urls(), QList<QUrl> {QUrl::fromLocalFile(folder)});

    QVERIFY(QDir(folder).removeRecursively());
    click(viewer, "open_log_folder");
    QCOMPARE(opened.urls().size(), 1);
}

void TestToolsLogViewer::menu_item_opens_the_viewer()
{
    ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    QString shown;
    dialogs.exec_handlers.enqueue([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(u"log_text"_s)->toPlainText();
        return int(QDialog::Rejected);
    });
    QAction* item = window.action("show_log");
    QVERIFY(item->isEnabled());
    item->trigger();
    QCOMPARE(dialogs.last().title, u"操作日志"_s);
    QCOMPARE(shown, u"暂无操作日志"_s);
    // Opening the viewer creates the logger, its folder and the day's error log.
    QVERIFY(QFileInfo(log_dir()).isDir());
}

QTEST_MAIN(TestToolsLogViewer)
#include "tst_tools_log_viewer.moc"
