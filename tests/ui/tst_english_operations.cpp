#include "core/fs/file_ops.h"
#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "core/records/logger.h"
#include "support/interrupted_batch.h"
#include "support/temp_tree.h"
#include "support/ui/folder_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

struct EnglishFixture : FolderWindow {
    using FolderWindow::FolderWindow;
    void fixed_name(const QString& name)
    {
        h.w().name_check->setChecked(true);
        h.w().name_mode->setCurrentIndex(2);
        h.w().name_fixed->setText(name);
    }
    void replace(const QString& find, const QString& with)
    {
        h.w().replace_check->setChecked(true);
        h.w().replace_find->setText(find);
        h.w().replace_with->setText(with);
    }
};

} // namespace

// The window's operations under QUORLIN_LANG=en: what they say in the status
// bar, the table and their message boxes.
class TestEnglishOperations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loading_speaks_english();
    void selection_and_sorting_speak_english();
    void conflict_marks_speak_english();
    void manual_names_speak_english();
    void refusals_speak_english();
    void rename_and_undo_speak_english_while_the_log_stays_chinese();
    void recovery_speaks_english();
    void background_batch_speaks_english();
};

void TestEnglishOperations::initTestCase()
{
    use_temporary_home();
    use_temporary_logs();
    qputenv("QUORLIN_LANG", "en");
    QVERIFY(install_translations(*qApp, interface_language(data_folder())));
}

void TestEnglishOperations::loading_speaks_english()
{
    TempTree tree;
    tree.file(u"a.txt"_s);
    tree.file(u"b.txt"_s);
    tree.folder(u"sub"_s);
    WindowHarness h;
    QSignalSpy messages(h.w().statusBar(), &QStatusBar::messageChanged);
    h.w().load_folder(tree.path(), false);
    QCOMPARE(messages.value(0).value(0).toString(),
        u"Loaded 2 files, 1 folder - click entries, then 'Confirm Selection' to select several"_s);
    QVERIFY(h.wait_for_folder_sizes());
    const int folder_row = int(h.w().file_list.indexOf(tree.at(u"sub"_s)));
    QCOMPARE(h.cell(folder_row, 3), u"Folder"_s);
    QCOMPARE(h.status(), u"3 files shown after filtering"_s);
    // The button that stops a load, as it stops a batch.
    QCOMPARE(h.w().cancel_load_button->text(), u"Cancel"_s);
}

void TestEnglishOperations::selection_and_sorting_speak_english()
{
    EnglishFixture f({u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
    QCOMPARE(f.h.status(), u"Sorted by name"_s);
    f.h.w().confirm_selection();
    QCOMPARE(f.h.status(), u"Click the files to select first"_s);
    f.h.click(0);
    QCOMPARE(f.h.status(), u"Files clicked: 1; click 'Confirm Selection' to confirm | Confirmed: 0"_s);
    f.h.w().confirm_selection();
    QCOMPARE(f.h.status(), u"Confirmed 1 file; 1 selected in all"_s);
    f.h.w().invert_selection();
    QCOMPARE(f.h.status(), u"Selection inverted; 2 files now selected"_s);
    f.h.w().select_all_files();
    QCOMPARE(f.h.status(), u"Selected all 3 files"_s);
    f.h.w().clear_selection();
    QCOMPARE(f.h.status(), u"Everything deselected"_s);
    f.h.w().on_header_clicked(2);
    QCOMPARE(f.h.status(), u"Sorted by size, ascending ↑"_s);
    f.h.w().on_header_clicked(2);
    QCOMPARE(f.h.status(), u"Sorted by size, descending ↓"_s);
}

void TestEnglishOperations::conflict_marks_speak_english()
{
    EnglishFixture f({u"a.jpg"_s, u"b.jpg"_s, u"photo.png"_s, u"z.png"_s});
    f.select({u"a.jpg"_s, u"b.jpg"_s, u"z.png"_s});
    f.fixed_name(u"photo"_s);
    QVERIFY(QTest::qWaitFor([&f] { return !f.h.w().preview_conflicts->checking(); }, 5000));
    QCOMPARE(
        f.h.column(7), (QStringList {QString(), u"Same name as row 1"_s, QString(), u"Target exists"_s}));
    QCOMPARE(f.h.w().conflict_count_label->text(), u"Conflicts: 2"_s);
}

void TestEnglishOperations::manual_names_speak_english()
{
    EnglishFixture f({u"a.txt"_s, u"b.txt"_s});
    f.h.w().file_table->setCurrentIndex(f.h.w().file_rows->index(0, 0));
    auto* edit = f.h.w().file_table->findChild<QAction*>(u"edit_new_name"_s);
    QCOMPARE(edit->text(), u"Edit New Name"_s);
    edit->trigger();
    auto* editor = f.h.w().file_table->findChild<QLineEdit*>(u"new_name_editor"_s);
    QVERIFY(editor);
    // The core's reason, with the name it holds.
    editor->setText(u"a/b"_s);
    QCOMPARE(editor->toolTip(), u"The new name holds a path separator: a/b"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(f.h.status(), u"Invalid name: The new name holds a path separator: a/b"_s);

    f.h.w().set_manual_name(1, u"z.txt"_s);
    f.h.w().update_preview();
    QCOMPARE(f.h.item(1, 1).toolTip(), u"Manual Name"_s);
    f.h.w().action("clear_manual_names")->trigger();
    QCOMPARE(f.h.status(), u"Manual names cleared: 1"_s);
}

void TestEnglishOperations::refusals_speak_english()
{
    EnglishFixture f({u"a.txt"_s});
    f.h.w().execute_rename();
    QCOMPARE(f.h.dialogs.last().kind, u"information"_s);
    QCOMPARE(f.h.dialogs.last().title, u"Note"_s);
    QCOMPARE(f.h.dialogs.last().text,
        u"Select the files to rename first.\n\nTip: click a file's row to select it, or use Select All"_s);
    f.select({u"a.txt"_s});
    f.h.w().execute_rename();
    QCOMPARE(f.h.dialogs.last().kind, u"warning"_s);
    QCOMPARE(f.h.dialogs.last().title, u"No Module Ticked"_s);
    QVERIFY(f.h.dialogs.last().text.startsWith(u"You have not ticked any rename module!"_s));
    f.h.w().undo_rename();
    QCOMPARE(f.h.dialogs.last().text, u"There is no rename to undo"_s);
}

void TestEnglishOperations::rename_and_undo_speak_english_while_the_log_stays_chinese()
{
    EnglishFixture f({u"keep.txt"_s, u"x1.txt"_s, u"x2.txt"_s, u"y2.txt"_s});
    f.replace(u"x"_s, u"y"_s);
    f.select({u"keep.txt"_s, u"x1.txt"_s, u"x2.txt"_s});
    f.h.dialogs.question_answers.enqueue(true);
    f.h.w().execute_rename();
    QCOMPARE(f.h.dialogs.last().title, u"Confirm Rename"_s);
    QCOMPARE(f.h.dialogs.last().text,
        u"Rename the 3 selected files?\n\nThese modules will be applied: Replace"
        u"\n\n1 entry has a conflict and will be skipped."_s);
    QCOMPARE(
        f.h.column(7), (QStringList {u"- Unchanged"_s, u"✓ Succeeded"_s, u"✗ Target exists"_s, QString()}));
    QCOMPARE(f.h.status(), u"Rename finished: 1 succeeded, 1 failed"_s);

    QFile log(get_logger().get_log_file_path());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    QVERIFY(logged.contains(u"成功"_s));
    QVERIFY(logged.contains(u"目标文件已存在"_s));
    QVERIFY(!logged.contains(u"Succeeded"_s));
    QVERIFY(!logged.contains(u"already exists"_s));

    // A window started later asks before it undoes an earlier run's batch.
    WindowHarness later;
    later.dialogs.question_answers.enqueue(false);
    later.w().undo_rename();
    QCOMPARE(later.dialogs.last().title, u"Undo Rename"_s);
    QVERIFY2(later.dialogs.last().text.startsWith(u"Undo the 1 rename of "_s),
        qPrintable(later.dialogs.last().text));

    f.h.w().undo_rename();
    QCOMPARE(f.h.dialogs.last().title, u"Undo Finished"_s);
    QCOMPARE(f.h.dialogs.last().text, u"Undid the rename of 1 file"_s);
}

void TestEnglishOperations::recovery_speaks_english()
{
    TempTree tree;
    QVERIFY(interrupt_a_cli_rename(tree));

    WindowHarness h;
    h.dialogs.question_answers.enqueue(false);
    QVERIFY(h.recover_interrupted_batches());
    QCOMPARE(h.dialogs.last().kind, u"choice"_s);
    QCOMPARE(h.dialogs.last().title, u"Recovery"_s);
    QCOMPARE(h.dialogs.last().dir, u"Undo|Keep"_s);
    static const QRegularExpression date(u"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"_s);
    QCOMPARE(QString(h.dialogs.last().text).replace(date, u"DATE"_s),
        u"The last rename did not finish (DATE, 2 entries done). Undo the part that was done?"_s);
}

void TestEnglishOperations::background_batch_speaks_english()
{
    // Slow enough renames that the progress dialog shows.
    struct SlowOps : SystemFileOps {
        FileResult rename_no_replace(const QString& from, const QString& to) override
        {
            QThread::msleep(3);
            return SystemFileOps::rename_no_replace(from, to);
        }
    } ops;
    TempTree tree;
    for (int i = 0; i < 400; ++i)
        tree.file(u"f%1.txt"_s.arg(i, 3, 10, QChar(u'0')));
    WindowHarness h;
    h.w().rename_file_ops = &ops;
    h.w().load_folder(tree.path(), false);
    h.w().select_all_files();
    h.w().replace_check->setChecked(true);
    h.w().replace_find->setText(u"f"_s);
    h.w().replace_with->setText(u"g"_s);
    h.dialogs.question_answers.enqueue(true);
    QString title;
    QString button;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        auto* progress = h.w().findChild<QProgressDialog*>(u"batch_progress"_s);
        if (!progress || !progress->isVisible() || progress->value() < 10)
            return;
        watch.stop();
        title = progress->windowTitle();
        auto* cancel = progress->findChild<QPushButton*>();
        button = cancel->text();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watch.start();
    h.w().execute_rename();
    QCOMPARE(title, u"Renaming"_s);
    QCOMPARE(button, u"Cancel"_s);
    static const QRegularExpression summary(QRegularExpression::anchoredPattern(
        u"Rename finished: \\d+ succeeded, 0 failed - cancelled, \\d+ not processed"_s));
    QVERIFY2(summary.match(h.status()).hasMatch(), qPrintable(h.status()));
}

QTEST_MAIN(TestEnglishOperations)
#include "tst_english_operations.moc"
