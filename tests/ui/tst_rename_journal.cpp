#include "core/tst_file_ops_fixtures.h"
#include "support/interrupted_batch.h"
#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/rules_panel_widgets.h"
#include "ui/main_window/table_columns.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// A window of its own on the folder, as after a start of the program.
struct Run {
    WindowHarness h;

    explicit Run(const QString& folder)
    {
        h.w().load_folder(folder, false);
        h.w().sort_files(u"name"_s);
    }
    void rename_all(const QString& find, const QString& with)
    {
        h.w().replace_check->setChecked(true);
        h.w().replace_find->setText(find);
        h.w().replace_with->setText(with);
        h.w().select_all_files();
        h.dialogs.question_answers.enqueue(true);
        h.w().execute_rename();
    }
};

QString journal_folder()
{
    return QDir::homePath() + u"/.quorlin/journal"_s;
}

// The dialog text with its date made the same, for comparing.
QString without_date(QString text)
{
    static const QRegularExpression date(u"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"_s);
    return text.replace(date, u"DATE"_s);
}

// Enough entries for a recovery to go to the batch thread.
constexpr int ENTRIES = 400;

// Renames that take a little while, as on a slow share, noting the threads
// they were taken on.
struct SlowOps : SystemFileOps {
    std::atomic<int> on_window_thread {0};
    std::atomic<int> elsewhere {0};
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        ++(QThread::currentThread() == qApp->thread() ? on_window_thread : elsewhere);
        QThread::msleep(2);
        return SystemFileOps::rename_no_replace(from, to);
    }
};

// Starts the recovery, opens `folder` while the journals are read, and
// waits for the recovery to end; true when it ended.
bool recover_with_folder_open(WindowHarness& h, const QString& folder)
{
    bool ended = false;
    h.w().recover_interrupted_batches([&ended] { ended = true; });
    h.w().load_folder(folder, false);
    return QTest::qWaitFor([&ended] { return ended; }, 20000);
}

int count_names(const QStringList& names, const QString& prefix)
{
    return int(names.filter(QRegularExpression(u"^"_s + prefix + u"\\d{3}\\.txt$"_s)).size());
}

} // namespace

// The window's journal: undo after a restart, the question at start after an
// interrupted batch, its recovery on the batch thread, and a journal that
// cannot be written.
class TestRenameJournal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        use_temporary_home();
        use_temporary_logs();
    }

    void init() { QDir(journal_folder()).removeRecursively(); }

    void undo_after_a_restart_asks_first()
    {
        TempTree tree;
        for (const QString& name : {u"x1.txt"_s, u"x2.txt"_s})
            tree.file(name, name.toUtf8());
        Run(tree.path()).rename_all(u"x"_s, u"y"_s);

        Run later(tree.path());
        later.h.w().action("undo_rename")->trigger();
        QCOMPARE(later.h.dialogs.last().kind, u"question"_s);
        QCOMPARE(without_date(later.h.dialogs.last().text), u"撤消 DATE 的 2 个重命名？"_s);
        QCOMPARE(tree.names(), (QStringList {u"y1.txt"_s, u"y2.txt"_s})); // declined

        later.h.dialogs.question_answers.enqueue(true);
        later.h.w().action("undo_rename")->trigger();
        QCOMPARE(later.h.dialogs.last().text, u"已撤消 2 个文件的重命名"_s);
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"x1.txt=x1.txt"_s, u"x2.txt=x2.txt"_s}));

        // Undone is undone for the next start as well.
        Run third(tree.path());
        third.h.w().undo_rename();
        QCOMPARE(third.h.dialogs.last().text, u"没有可撤消的重命名操作"_s);
    }

    void undo_leaves_another_file_at_a_new_name()
    {
        TempTree tree;
        for (const QString& name : {u"x1.txt"_s, u"x2.txt"_s})
            tree.file(name, name.toUtf8());
        Run first(tree.path());
        first.rename_all(u"x"_s, u"y"_s);
        // Made while y2.txt still exists, so that it is another inode.
        tree.file(u"other"_s, "someone else's");
        QFile::remove(tree.at(u"y2.txt"_s));
        QVERIFY(QFile::rename(tree.at(u"other"_s), tree.at(u"y2.txt"_s)));

        first.h.w().undo_rename();
        QCOMPARE(first.h.dialogs.last().kind, u"warning"_s);
        QCOMPARE(first.h.dialogs.last().text,
            u"已撤消 1 个文件的重命名\n\n以下 1 项的新名字下已是别的文件，未撤消:\n"_s
                + tree.at(u"y2.txt"_s));
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"x1.txt=x1.txt"_s, u"y2.txt=someone else's"_s}));
    }

    void start_asks_about_an_interrupted_batch_data()
    {
        QTest::addColumn<bool>("undo");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("撤消") << true << QStringList {u"x1.txt"_s, u"x2.txt"_s, u"x3.txt"_s};
        QTest::newRow("保留") << false << QStringList {u"x3.txt"_s, u"y1.txt"_s, u"y2.txt"_s};
    }
    void start_asks_about_an_interrupted_batch()
    {
        QFETCH(bool, undo);
        QFETCH(QStringList, names);
        TempTree tree;
        QVERIFY(interrupt_a_cli_rename(tree));

        WindowHarness h;
        h.dialogs.question_answers.enqueue(undo);
        QVERIFY(h.recover_interrupted_batches());
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(h.dialogs.last().kind, u"choice"_s);
        QCOMPARE(h.dialogs.last().dir, u"撤消|保留"_s);
        QCOMPARE(without_date(h.dialogs.last().text),
            u"上次的重命名没有完成（DATE，2 个条目已完成）。撤消已完成的部分吗？"_s);
        QCOMPARE(tree.names(), names);

        // Asked once: the batch is ended either way.
        WindowHarness again;
        QVERIFY(again.recover_interrupted_batches());
        QCOMPARE(again.dialogs.shown.size(), 0);
    }

    // An undo cut off is asked about as an undo: finished, or what it gave
    // back put back, and then the batch can be undone again.
    void start_asks_about_an_interrupted_undo_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<QString>("names");
        QTest::newRow("完成撤消") << true << u"x"_s;
        QTest::newRow("保留重命名") << false << u"y"_s;
    }
    void start_asks_about_an_interrupted_undo()
    {
        QFETCH(bool, finish);
        QFETCH(QString, names);
        constexpr int COUNT = 5;
        TempTree tree;
        QVERIFY(interrupt_an_undo(tree, COUNT, 2, journal_folder()));

        Run later(tree.path());
        later.h.dialogs.question_answers.enqueue(finish);
        QVERIFY(later.h.recover_interrupted_batches());
        QCOMPARE(later.h.dialogs.shown.size(), 1);
        QCOMPARE(later.h.dialogs.last().kind, u"choice"_s);
        QCOMPARE(later.h.dialogs.last().dir, u"完成撤消|保留重命名"_s);
        QCOMPARE(without_date(later.h.dialogs.last().text),
            u"上次的撤消没有完成（DATE，2 个条目已撤消）。完成撤消吗？"_s);
        QCOMPARE(tree.names().filter(QRegularExpression(u"^"_s + names)).size(), COUNT);

        later.h.dialogs.question_answers.enqueue(true);
        later.h.w().undo_rename();
        if (finish) {
            QCOMPARE(later.h.dialogs.last().text, u"没有可撤消的重命名操作"_s);
        } else {
            QCOMPARE(without_date(later.h.dialogs.shown.at(1).text), u"撤消 DATE 的 5 个重命名？"_s);
            QCOMPARE(later.h.dialogs.last().text, u"已撤消 5 个文件的重命名"_s);
        }
        QCOMPARE(count_names(tree.names(), u"x"_s), COUNT);
    }

    // Entries a recovery's undo gave back before a kill are not counted,
    // though the batch's own records may not say so yet.
    void question_counts_what_the_recovery_gives_back()
    {
        TempTree tree;
        QVERIFY(interrupt_a_recovery_undo(tree, 10, 4, 1, journal_folder()));
        WindowHarness h;
        h.dialogs.question_answers.enqueue(true);
        QVERIFY(h.recover_interrupted_batches());
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(without_date(h.dialogs.last().text),
            u"上次的重命名没有完成（DATE，6 个条目已完成）。撤消已完成的部分吗？"_s);
        QCOMPARE(count_names(tree.names(), u"x"_s), 10);
    }

    // The journals are read off the GUI thread; meanwhile the window starts
    // no batch that could rename what the recovery undoes.
    void recovery_reads_the_journals_in_the_background()
    {
        TempTree tree;
        QVERIFY(interrupt_a_cli_rename(tree));
        WindowHarness h;
        h.dialogs.question_answers.enqueue(false);
        bool ended = false;
        h.w().recover_interrupted_batches([&ended] { ended = true; });
        QCOMPARE(h.dialogs.shown.size(), 0);
        h.w().execute_rename();
        QCOMPARE(h.status(), u"正在检查上次未完成的重命名，请稍候"_s);
        QCOMPARE(h.dialogs.shown.size(), 0);
        QVERIFY(QTest::qWaitFor([&ended] { return ended; }, 10000));
        QCOMPARE(h.dialogs.last().kind, u"choice"_s);
        h.w().execute_rename();
        QCOMPARE(h.dialogs.last().text, u"没有文件需要重命名"_s);
    }

    // A large recovery renames on the batch thread; the folder opened while
    // the journals were read shows the names it gave back.
    void large_recovery_runs_on_the_batch_thread()
    {
        TempTree tree;
        QVERIFY(interrupt_after_every_step(tree, ENTRIES, journal_folder()));
        WindowHarness h;
        SlowOps ops;
        h.w().rename_file_ops = &ops;
        h.dialogs.question_answers.enqueue(true);
        QVERIFY(recover_with_folder_open(h, tree.path()));
        QCOMPARE(h.dialogs.shown.size(), 1);
        QCOMPARE(without_date(h.dialogs.last().text),
            u"上次的重命名没有完成（DATE，400 个条目已完成）。撤消已完成的部分吗？"_s);
        QCOMPARE(ops.on_window_thread.load(), 0);
        QCOMPARE(ops.elsewhere.load(), ENTRIES);
        QCOMPARE(count_names(tree.names(), u"x"_s), ENTRIES);
        QCOMPARE(count_names(h.column(COLUMN_NAME), u"x"_s), ENTRIES);
        QCOMPARE(h.status(), u"目录已刷新"_s);
    }

    // 取消 stops the recovery after the entry in progress; the next start
    // asks again about what is left and recovers it.
    void stopped_recovery_is_asked_about_again()
    {
        TempTree tree;
        QVERIFY(interrupt_after_every_step(tree, ENTRIES, journal_folder()));
        int restored = 0;
        {
            WindowHarness h;
            SlowOps ops;
            h.w().rename_file_ops = &ops;
            h.dialogs.question_answers.enqueue(true);
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* progress = h.w().findChild<QProgressDialog*>(u"batch_progress"_s);
                if (!progress || !progress->isVisible() || progress->value() < 10)
                    return;
                watch.stop();
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            });
            watch.start();
            QVERIFY(recover_with_folder_open(h, tree.path()));
            restored = count_names(tree.names(), u"x"_s);
            QVERIFY(restored > 0 && restored < ENTRIES);
            QCOMPARE(count_names(h.column(COLUMN_NAME), u"x"_s), restored);
            QCOMPARE(h.dialogs.last().kind, u"information"_s);
            QCOMPARE(h.dialogs.last().title, u"恢复已取消"_s);
            QCOMPARE(h.dialogs.last().text,
                u"已处理 %1 个条目，其余的下次启动时再询问。"_s.arg(ops.elsewhere.load()));
        }
        WindowHarness again;
        again.dialogs.question_answers.enqueue(true);
        QVERIFY(again.recover_interrupted_batches());
        QCOMPARE(again.dialogs.shown.size(), 1);
        QCOMPARE(without_date(again.dialogs.last().text),
            u"上次的重命名没有完成（DATE，%1 个条目已完成）。撤消已完成的部分吗？"_s.arg(ENTRIES - restored));
        QCOMPARE(count_names(tree.names(), u"x"_s), ENTRIES);
    }

    void unwritable_journal_asks_before_renaming()
    {
        TempTree tree;
        tree.file(u"x1.txt"_s, "x1");
        QDir(journal_folder()).removeRecursively();
        QVERIFY(QDir().mkpath(QDir::homePath() + u"/.quorlin"_s));
        QFile blocker(journal_folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto unblock = qScopeGuard([] { QFile::remove(journal_folder()); });

        Run declined(tree.path());
        declined.rename_all(u"x"_s, u"y"_s);
        QCOMPARE(declined.h.dialogs.last().title, u"无法记录"_s);
        QVERIFY(declined.h.dialogs.last().text.startsWith(u"无法写入重命名记录（"_s + journal_folder()));
        QVERIFY(declined.h.dialogs.last().text.endsWith(
            u"不留记录继续吗？没有记录的批次在崩溃后无法恢复，重启后也无法撤消。"_s));
        QCOMPARE(tree.names(), QStringList {u"x1.txt"_s});

        Run accepted(tree.path());
        accepted.h.dialogs.question_answers.enqueue(true); // the rename's confirmation
        accepted.h.dialogs.question_answers.enqueue(true); // without a record
        accepted.h.w().replace_check->setChecked(true);
        accepted.h.w().replace_find->setText(u"x"_s);
        accepted.h.w().replace_with->setText(u"y"_s);
        accepted.h.w().select_all_files();
        accepted.h.w().execute_rename();
        QCOMPARE(tree.names(), QStringList {u"y1.txt"_s});
    }
};

QTEST_MAIN(TestRenameJournal)
#include "tst_rename_journal.moc"
