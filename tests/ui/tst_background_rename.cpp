#include "core/batch/undo_script.h"
#include "core/fs/file_ops.h"
#include "core/records/logger.h"
#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/widgets/resetable_group_box.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

constexpr int FILES = 400;

// Renames that take a little while, as on a slow share.
struct SlowOps : SystemFileOps {
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        QThread::msleep(3);
        return SystemFileOps::rename_no_replace(from, to);
    }
};

// A folder whose naming waits until the test lets it go.
struct HeldNamingOps : SystemFileOps {
    std::atomic<bool> released {false};
    FolderNaming naming(const QString& folder) override
    {
        const QDeadlineTimer limit(10000);
        while (!released.load() && !limit.hasExpired())
            QThread::msleep(5);
        return SystemFileOps::naming(folder);
    }
};

// Asks slowly whether each target is taken, as on a slow share, and counts.
struct SlowLookOps : SystemFileOps {
    std::atomic<int> looked {0};
    bool exists(const QString& path) override
    {
        ++looked;
        QThread::msleep(2);
        return SystemFileOps::exists(path);
    }
};

// Runs `command` and, once its progress dialog shows (with ten entries
// done, or still busy before any), does `stop` (by default the dialog's
// cancel button); true when the input of the table and the rules was off
// meanwhile.
bool stop_when_progress_shows(WindowHarness& h, const std::function<void()>& command,
    const std::function<void()>& stop = {}, bool busy = false)
{
    bool read_only = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = h.w().findChild<QProgressDialog*>(u"batch_progress"_s);
        if (!progress || !progress->isVisible() || (busy ? progress->maximum() != 0 : progress->value() < 10))
            return;
        watch.stop();
        read_only = !h.w().file_table->isEnabled() && !h.w().replace_find->isEnabled();
        if (stop)
            stop();
        else
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watch.start();
    command();
    return read_only;
}

// An undo script written slowly enough for the progress dialog to show.
QString slow_line(const HistoryPair& pair)
{
    QThread::msleep(2);
    return pair.second + u" -> "_s + pair.first + u'\n';
}
const UndoScriptFormat SLOW_SCRIPT {u"undo.txt"_s, u"*.txt"_s, u"head\n"_s, slow_line, u"tail\n"_s};

// FILES files f000.txt, f001.txt, … in a window, all selected, with
// 替换(3) turning "f" into "g"; renames and undo go through `ops`.
struct RenameFixture {
    TempTree tree;
    WindowHarness h;

    explicit RenameFixture(FileOps* ops = nullptr)
    {
        for (int i = 0; i < FILES; ++i)
            tree.file(u"f%1.txt"_s.arg(i, 3, 10, QChar(u'0')));
        h.w().rename_file_ops = ops;
        h.w().load_folder(tree.path(), false);
        h.w().select_all_files();
        h.w().replace_check->setChecked(true);
        h.w().replace_find->setText(u"f"_s);
        h.w().replace_with->setText(u"g"_s);
    }
};

// The widgets of the window that take no input, by object name.
QStringList disabled_widgets(MainWindow& window)
{
    QStringList names;
    for (const QWidget* w : window.centralWidget()->findChildren<QWidget*>())
        if (!w->isEnabled() && !w->objectName().isEmpty())
            names << w->objectName();
    names.sort();
    return names;
}

int count_names(const QString& folder, const QString& pattern)
{
    return int(QDir(folder).entryList({pattern}, QDir::Files).size());
}

} // namespace

class TestBackgroundRename : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        use_temporary_home();
        use_temporary_logs();
    }
    void stopped_batch_is_consistent_data();
    void stopped_batch_is_consistent();
    void cancelled_undo_can_be_finished();
    void input_returns_whole_after_a_batch();
    void cancelled_while_naming_renames_nothing();
    void cancelled_while_planning_looks_no_further();
    void undo_script_in_the_background_data();
    void undo_script_in_the_background();
};

void TestBackgroundRename::stopped_batch_is_consistent_data()
{
    QTest::addColumn<bool>("by_closing");
    QTest::newRow("cancel in the progress dialog") << false;
    QTest::newRow("window closed") << true;
}

// However a batch ends early, the files, the status column, the summary,
// the log and the undo all cover the same entries.
void TestBackgroundRename::stopped_batch_is_consistent()
{
    QFETCH(bool, by_closing);
    SlowOps ops;
    RenameFixture f(&ops);
    WindowHarness& h = f.h;
    const TempTree& tree = f.tree;
    h.dialogs.question_answers.enqueue(true);

    QVERIFY(stop_when_progress_shows(
        h, [&] { h.w().execute_rename(); },
        by_closing ? std::function<void()>([&] { h.w().close(); }) : std::function<void()>()));
    QVERIFY(h.w().file_table->isEnabled());
    QVERIFY(!h.w().findChild<QProgressDialog*>(u"batch_progress"_s));

    const int renamed = count_names(tree.path(), u"g*.txt"_s);
    QVERIFY(renamed > 0 && renamed < FILES);
    QCOMPARE(count_names(tree.path(), u"f*.txt"_s), FILES - renamed);
    int success_rows = 0;
    for (int row = 0; row < FILES; ++row) {
        const QString status = h.cell(row, 7);
        const bool moved = QFileInfo(h.w().file_list.at(row)).fileName().startsWith(u'g');
        QCOMPARE(status, moved ? u"✓ 成功"_s : QString());
        QVERIFY(QFileInfo::exists(h.w().file_list.at(row)));
        success_rows += moved;
    }
    QCOMPARE(success_rows, renamed);
    QCOMPARE(
        h.status(), u"重命名完成: %1 成功, 0 失败 - 已取消, %2 个未处理"_s.arg(renamed).arg(FILES - renamed));

    const QString log = get_logger().get_log_content();
    const QString block = log.mid(log.lastIndexOf(u"开始Quorlin - 共 400 个文件"_s));
    QCOMPARE(block.count(u".txt"_s), renamed * 2);
    QVERIFY(block.contains(u"Quorlin完成 - 成功: %1, 失败: 0"_s.arg(renamed)));

    QCOMPARE(h.w().rename_history.size(), 1);
    QCOMPARE(h.w().rename_history.last().steps.size(), renamed);
    h.w().undo_rename();
    QCOMPARE(count_names(tree.path(), u"f*.txt"_s), FILES);
}

void TestBackgroundRename::cancelled_undo_can_be_finished()
{
    RenameFixture f;
    WindowHarness& h = f.h;
    const TempTree& tree = f.tree;
    h.dialogs.question_answers.enqueue(true);
    h.w().execute_rename();
    QCOMPARE(count_names(tree.path(), u"g*.txt"_s), FILES);

    SlowOps ops;
    h.w().rename_file_ops = &ops;
    QVERIFY(stop_when_progress_shows(h, [&] { h.w().undo_rename(); }));
    const int restored = count_names(tree.path(), u"f*.txt"_s);
    QVERIFY(restored > 0 && restored < FILES);
    QCOMPARE(h.dialogs.last().text,
        u"已撤消 %1 个文件的重命名 - 已取消, %2 个未处理"_s.arg(restored).arg(FILES - restored));
    QCOMPARE(h.w().rename_history.size(), 1);
    QCOMPARE(h.w().rename_history.last().steps.size(), FILES - restored);

    h.w().rename_file_ops = nullptr;
    h.w().undo_rename();
    QCOMPARE(count_names(tree.path(), u"f*.txt"_s), FILES);
    QVERIFY(h.w().rename_history.isEmpty());
}

// Every input the window had before a batch in the background takes input
// again after it, the modules left unticked included.
void TestBackgroundRename::input_returns_whole_after_a_batch()
{
    RenameFixture f;
    WindowHarness& h = f.h;
    const QStringList before = disabled_widgets(h.w());
    QVERIFY(h.w().regex_pattern->isEnabled());
    h.dialogs.question_answers.enqueue(true);
    h.w().execute_rename();
    QCOMPARE(count_names(f.tree.path(), u"g*.txt"_s), FILES);
    QCOMPARE(disabled_widgets(h.w()), before);

    h.w().undo_rename();
    QCOMPARE(count_names(f.tree.path(), u"f*.txt"_s), FILES);
    QCOMPARE(disabled_widgets(h.w()), before);
}

// The names and the plan are made on the thread too, before the question;
// a cancel then leaves everything as it was and asks nothing.
void TestBackgroundRename::cancelled_while_naming_renames_nothing()
{
    HeldNamingOps ops;
    RenameFixture f(&ops);
    WindowHarness& h = f.h;
    const TempTree& tree = f.tree;
    const qsizetype shown = h.dialogs.shown.size();

    QVERIFY(stop_when_progress_shows(
        h, [&] { h.w().execute_rename(); },
        [&] {
            QTest::mouseClick(
                h.w().findChild<QProgressDialog*>(u"batch_progress"_s)->findChild<QPushButton*>(),
                Qt::LeftButton);
            ops.released.store(true);
        },
        true));
    QVERIFY(h.w().file_table->isEnabled());
    QCOMPARE(h.status(), u"已取消重命名，未改动任何文件"_s);
    QCOMPARE(h.dialogs.shown.size(), shown);
    QCOMPARE(count_names(tree.path(), u"f*.txt"_s), FILES);
    QVERIFY(h.w().rename_history.isEmpty());
}

// A cancel while the plan is made stops the planning where it is: it does
// not first look on disk for every name still to check.
void TestBackgroundRename::cancelled_while_planning_looks_no_further()
{
    SlowLookOps ops;
    TempTree tree;
    WindowHarness h;
    h.w().rename_file_ops = &ops;
    // Few enough targets per folder that each is looked for on its own.
    QStringList paths;
    for (int i = 0; i < FILES; ++i)
        paths << tree.file(u"d%1/f%2.txt"_s.arg(i % 4).arg(i, 3, 10, QChar(u'0')));
    QCOMPARE(h.w().add_entries(paths), FILES);
    h.w().select_all_files();
    h.w().replace_check->setChecked(true);
    h.w().replace_find->setText(u"f"_s);
    h.w().replace_with->setText(u"g"_s);
    QTRY_VERIFY(!h.w().preview_conflicts->checking());
    ops.looked = 0;

    QVERIFY(stop_when_progress_shows(
        h, [&] { h.w().execute_rename(); }, {}, true));
    QCOMPARE(h.status(), u"已取消重命名，未改动任何文件"_s);
    QVERIFY2(ops.looked.load() < FILES, qPrintable(QString::number(ops.looked.load())));
    for (int folder = 0; folder < 4; ++folder)
        QCOMPARE(count_names(tree.at(u"d%1"_s.arg(folder)), u"f*.txt"_s), FILES / 4);
    QVERIFY(h.w().rename_history.isEmpty());
}

void TestBackgroundRename::undo_script_in_the_background_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("written whole") << false;
    QTest::newRow("cancelled") << true;
}

// A long undo script is written on a thread: the whole script as the
// format writes it, or after a cancel nothing at all.
void TestBackgroundRename::undo_script_in_the_background()
{
    QFETCH(bool, cancel);
    TempTree scripts;
    const QString path = scripts.file(u"undo.txt"_s, "earlier");
    RenameFixture f;
    WindowHarness& h = f.h;
    h.dialogs.question_answers.enqueue(true);
    h.w().execute_rename();
    QCOMPARE(h.w().rename_history.size(), 1);

    h.w().undo_script_format = &SLOW_SCRIPT;
    h.dialogs.path_answers.enqueue(path);
    const qsizetype shown = h.dialogs.shown.size();
    QVERIFY(stop_when_progress_shows(
        h, [&] { h.w().create_undo_batch(); },
        cancel ? std::function<void()>() : std::function<void()>([] {})));
    QVERIFY(h.w().file_table->isEnabled());
    QCOMPARE(scripts.names(), QStringList {u"undo.txt"_s});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (cancel) {
        QCOMPARE(file.readAll(), QByteArray("earlier"));
        QCOMPARE(h.status(), u"已取消保存撤消批处理，未写入任何文件"_s);
        QCOMPARE(h.dialogs.shown.size(), shown + 1); // the save dialog only
    } else {
        QCOMPARE(file.readAll(), SLOW_SCRIPT.write({h.w().rename_history.last().steps}));
        QCOMPARE(h.dialogs.last().text, u"撤消批处理已保存到:\n"_s + path);
    }
}

QTEST_MAIN(TestBackgroundRename)
#include "tst_background_rename.moc"
