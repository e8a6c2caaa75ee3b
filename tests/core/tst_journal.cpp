#include "core/batch/journal.h"
#include "core/batch/journal_recovery.h"
#include "core/batch/rename_executor.h"
#include "core/fs/paths.h"
#include "core/tst_file_ops_fixtures.h"
#include "support/interrupted_batch.h"
#include "support/temp_tree.h"

#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

namespace {

// Kills the process (SIGKILL) just before or just after its nth rename
// call, as a crash would.
template <typename Ops> class KilledAtStep : public Ops {
public:
    KilledAtStep(int step, bool after)
        : step_(step)
        , after_(after)
    {
    }
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        const bool here = ++taken_ == step_;
        if (here && !after_)
            std::raise(SIGKILL);
        const FileResult r = Ops::rename_no_replace(from, to);
        if (here && after_)
            std::raise(SIGKILL);
        return r;
    }

private:
    int step_;
    bool after_;
    int taken_ = 0;
};

// Takes every record until its nth intent, which it refuses, as a full
// disk would.
class RefusingJournal : public BatchJournal {
public:
    explicit RefusingJournal(int refused)
        : refused_(refused)
    {
    }
    bool begin(JournalStart&) override { return true; }
    bool intent(const JournalIntent&) override { return intents_++ != refused_; }
    void outcome(const JournalOutcome&) override { }
    void end(const JournalEnd& end) override { ended = end; }
    QString error() const override { return u"no room"_s; }

    std::optional<JournalEnd> ended;

private:
    int refused_;
    int intents_ = 0;
};

JournalStart start_of(qsizetype count)
{
    return {{}, QDateTime::currentDateTimeUtc(), u"test"_s, BatchKind::Rename, "{}", count, {}};
}

// Runs a journalled batch in a child process killed at its `step`th rename
// call; true when the kill ended it.
template <typename Ops>
bool killed_in_batch(int step, bool after, const QString& journal_folder, const QList<RenameEntry>& entries,
    const NewNameFunction& new_name, RenameOrder order)
{
    const pid_t child = ::fork();
    if (child == 0) {
        KilledAtStep<Ops> ops(step, after);
        JournalFile journal(journal_folder);
        JournalStart start = start_of(entries.size());
        if (!journal.begin(start))
            ::_exit(1);
        BatchHooks hooks;
        hooks.journal = &journal;
        run_rename_batch(new_name, entries, {}, ops, nullptr, order, hooks);
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

// Writes a finished or interrupted journal of one step, aged `days`.
QString journal_of(const QString& folder, const QString& id, int days, bool ended, qsizetype padding = 0)
{
    const QString path = folder + u'/' + id + u".journal"_s;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("{\"start\":1,\"id\":\"" + id.toUtf8() + "\",\"count\":1,\"rules\":\""
        + QByteArray(padding, 'x') + "\"}\n{\"i\":0,\"old\":\"/a\",\"new\":\"/b\"}\n");
    if (ended)
        file.write("{\"i\":0,\"at\":\"new\"}\n{\"end\":1,\"success\":1,\"failure\":0}\n");
    file.close();
    const QDateTime when = QDateTime::currentDateTime().addDays(-days);
    TempTree::set_times(path, when, when);
    return path;
}

// Recovers `rest`, what a stopped recovery left in `folder`: the recovery
// ends every interrupted batch with no note, the tree's `count` files are
// named `names`…, and the newest undoable batch would undo `undoable` of them.
void recover_the_rest(const JournalBatch& rest, RecoveryChoice choice, const TempTree& tree,
    const QString& folder, const QString& names, int count, qsizetype undoable)
{
    SystemFileOps ops;
    const RecoveryResult ended = recover_batch(rest, choice, ops, folder, u"test"_s);
    QVERIFY(!ended.stopped);
    QCOMPARE(ended.notes, QStringList());
    QCOMPARE(interrupted_batches(folder).size(), 0);
    QCOMPARE(tree.names().filter(names + u'0').size(), count);
    QCOMPARE(undoable_batches(folder, 1).value(0).completed(), undoable);
}

} // namespace

// The journal's records, its reader, pruning, recovery after a kill in
// the middle of a case-only rename, and a recovery stopped halfway.
class TestJournal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void records_every_step_before_and_after()
    {
        TempTree tree;
        tree.file(u"a.txt"_s, "a");
        tree.file(u"taken.txt"_s, "t");
        tree.file(u"b.txt"_s, "b");
        SystemFileOps ops;
        JournalFile journal(tree.at(u"journal"_s));
        JournalStart start = start_of(3);
        QVERIFY(journal.begin(start));
        const auto new_name = [](const QString& path, qint64) {
            return path.endsWith(u"a.txt"_s) ? u"taken.txt"_s : u"c.txt"_s;
        };
        BatchHooks hooks;
        hooks.journal = &journal;
        run_rename_batch(new_name, {{tree.at(u"a.txt"_s), 0}, {tree.at(u"b.txt"_s), 1}}, {}, ops, nullptr,
            RenameOrder::Given, hooks);

        const QStringList files = journal_files(tree.at(u"journal"_s));
        QCOMPARE(files, QStringList {journal.path()});
        QCOMPARE(QFileInfo(tree.at(u"journal"_s)).permissions() & 0x0077, QFileDevice::Permissions());
        const std::optional<JournalBatch> read = read_journal(journal.path());
        QVERIFY(read);
        QCOMPARE(read->start.id, start.id);
        QVERIFY(read->ended);
        QCOMPARE(read->end.success, 1);
        QCOMPARE(read->end.failure, 1);
        QCOMPARE(read->entries.size(), 2);
        QCOMPARE(read->entries[0].old_path, tree.at(u"a.txt"_s));
        QCOMPARE(read->entries[0].place, EntryPlace::Old);
        QCOMPARE(read->entries[0].error, u"File exists"_s);
        QCOMPARE(read->entries[1].new_path, tree.at(u"c.txt"_s));
        QCOMPARE(read->entries[1].place, EntryPlace::New);
        QCOMPARE(read->entries[1].identity, ops.identity(tree.at(u"c.txt"_s)));
        QCOMPARE(read->completed(), 1);
    }

    void reader_passes_over_an_incomplete_last_line()
    {
        TempTree tree;
        const QString path = journal_of(tree.path(), u"20260101-000000000-1"_s, 0, false);
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("{\"i\":0,\"at\":\"ne");
        file.close();
        const std::optional<JournalBatch> read = read_journal(path);
        QVERIFY(read);
        QVERIFY(!read->ended);
        QCOMPARE(read->entries.size(), 1);
        QVERIFY(!read->entries[0].has_outcome);
        QCOMPARE(interrupted_batches(tree.path()).size(), 1);
    }

    void pruning_data()
    {
        QTest::addColumn<QList<int>>("ages"); // days, newest first; negative: interrupted
        QTest::addColumn<qint64>("padding");
        QTest::addColumn<QList<int>>("kept"); // positions
        QTest::newRow("nothing to prune") << QList<int> {0, 1, 2} << qint64(0) << QList<int> {0, 1, 2};
        QTest::newRow("older than 30 days") << QList<int> {0, 29, 31, 40} << qint64(0) << QList<int> {0, 1};
        QTest::newRow("interrupted batches stay") << QList<int> {0, -40} << qint64(0) << QList<int> {0, 1};
        QTest::newRow("beyond the count") << QList<int> {0, 0, 0, 0, 0} << qint64(0) << QList<int> {0, 1, 2};
        QTest::newRow("beyond the size") << QList<int> {0, 0, 0} << qint64(600) << QList<int> {0};
        QTest::newRow("the newest stays, however old") << QList<int> {50} << qint64(0) << QList<int> {0};
    }
    void pruning()
    {
        QFETCH(QList<int>, ages);
        QFETCH(qint64, padding);
        QFETCH(QList<int>, kept);
        TempTree tree;
        QStringList paths;
        for (qsizetype i = 0; i < ages.size(); ++i) {
            const QString id = u"20260101-0000000%1-1"_s.arg(99 - i, 2, 10, QChar(u'0'));
            paths << journal_of(tree.path(), id, std::abs(ages[i]), ages[i] >= 0, padding);
        }
        prune_journals(tree.path(), QDateTime::currentDateTimeUtc(), {30, 3, 1000});
        QStringList expected;
        for (const int i : kept)
            expected << paths[i];
        QCOMPARE(journal_files(tree.path()), expected);
    }

    // An undo begun right after a small batch may begin within its millisecond.
    void batches_begun_in_one_millisecond_each_get_a_journal()
    {
        TempTree tree;
        const JournalStart first_start = start_of(1);
        JournalFile first(tree.at(u"journal"_s));
        JournalFile second(tree.at(u"journal"_s));
        JournalStart a = first_start;
        JournalStart b = first_start;
        QVERIFY(first.begin(a));
        QVERIFY(second.begin(b));
        QVERIFY(a.id != b.id);
        QCOMPARE(b.time, first_start.time.addMSecs(1));
        QCOMPARE(journal_files(tree.at(u"journal"_s)), (QStringList {second.path(), first.path()}));
        QCOMPARE(read_journal(second.path())->start.id, b.id);
    }

    void unwritable_folder_refuses_the_start()
    {
        TempTree tree;
        JournalFile journal(tree.file(u"in-the-way"_s) + u"/journal"_s);
        JournalStart start = start_of(1);
        QVERIFY(!journal.begin(start));
        QVERIFY(!journal.error().isEmpty());
        QVERIFY(!journal.intent({0, u"/a"_s, u"/b"_s, {}, false}));
    }

    // A record the journal refuses ends the batch: its step is not taken
    // and none after it is started.
    void refused_record_ends_the_batch_data()
    {
        QTest::addColumn<int>("refused");
        QTest::newRow("the first") << 0;
        QTest::newRow("a middle one") << 1;
        QTest::newRow("the last") << 2;
    }
    void refused_record_ends_the_batch()
    {
        QFETCH(int, refused);
        TempTree tree;
        QList<RenameEntry> entries;
        QStringList expected;
        for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}) {
            tree.file(name, name.toUtf8());
            expected.append((entries.size() < refused ? u"new-"_s + name : name) + u'=' + name);
            entries.append({tree.at(name), entries.size()});
        }
        expected.sort();
        RefusingJournal journal(refused);
        BatchHooks hooks;
        hooks.journal = &journal;
        SystemFileOps ops;
        const auto renamed
            = [](const QString& path, qint64) -> QString { return u"new-"_s + path_file_name(path); };
        const RenameBatchResult result
            = run_rename_batch(renamed, entries, {}, ops, nullptr, RenameOrder::Given, hooks);
        QVERIFY(result.stopped);
        QCOMPARE(result.success, refused);
        QCOMPARE(result.outcomes.at(refused).status, RenameStatus::Failed);
        QVERIFY(result.outcomes.at(refused).message.contains(u"no room"_s));
        QVERIFY(journal.ended && journal.ended->stopped);
        QCOMPARE(journal.ended->success, refused);
        QCOMPARE(tree_listing(tree.path()), expected);
    }

    // A case-only rename where the system ignores case goes through a
    // temporary name; a kill before, between or after its two steps is
    // recovered with every entry under its old name.
    void case_only_rename_killed_then_undone_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("after");
        QTest::addColumn<qsizetype>("completed");
        // Each entry takes three calls: the plain rename that meets the
        // entry itself, the temporary step and the second step; the kill
        // comes in b.txt's. Where the system ignores case, an entry not at
        // its temporary name is taken as renamed (giving it its old
        // spelling back is right either way).
        QTest::newRow("before the temporary step") << 5 << false << qsizetype(2);
        QTest::newRow("inside: at the temporary name") << 5 << true << qsizetype(1);
        QTest::newRow("after the second step") << 6 << true << qsizetype(2);
    }
    void case_only_rename_killed_then_undone()
    {
        QFETCH(int, step);
        QFETCH(bool, after);
        QFETCH(qsizetype, completed);
        TempTree tree;
        for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s})
            tree.file(name, name.toUtf8());
        const QString folder = tree.at(u"journal"_s);
        const auto upper = [](const QString& path, qint64) { return path_file_name(path).toUpper(); };
        QVERIFY(killed_in_batch<CaseInsensitiveOps>(step, after, folder,
            {{tree.at(u"a.txt"_s), 0}, {tree.at(u"b.txt"_s), 1}, {tree.at(u"c.txt"_s), 2}}, upper,
            RenameOrder::Given));

        CaseInsensitiveOps ops;
        const QList<JournalBatch> interrupted = interrupted_batches(folder);
        QCOMPARE(interrupted.size(), 1);
        const JournalBatch found = with_places_found(interrupted.first(), ops);
        QCOMPARE(found.completed(), completed);
        const RecoveryResult result = recover_batch(found, RecoveryChoice::Undo, ops, folder, u"test"_s);
        QCOMPARE(result.notes, QStringList());
        QCOMPARE(result.undo.failures.size(), 0);
        QCOMPARE(interrupted_batches(folder).size(), 0);
        QDir(folder).removeRecursively();
        QCOMPARE(
            tree_listing(tree.path()), (QStringList {u"a.txt=a.txt"_s, u"b.txt=b.txt"_s, u"c.txt=c.txt"_s}));
    }

    // Plain renames go to the journal several intents at a time, each found
    // on disk by itself after a kill; a chain and a cycle keep their steps
    // apart. A kill before or after any rename call recovers to the old
    // names (undo), or leaves every entry under a name of its records that
    // the batch's undo then gives back (keep).
    void kill_inside_intents_given_together_data()
    {
        QTest::addColumn<RenameOrder>("order");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("after");
        QTest::addColumn<bool>("undo");
        // Planned calls: a1 a2 c2 | c1 a3 | p→temporary q→p temporary→q | z1 z2.
        // Given: a1 a2 c1 (taken) | c2 a3 p (taken) | q (taken) z1 z2.
        for (const auto& [order, calls] : {std::pair {RenameOrder::Planned, 10}, {RenameOrder::Given, 9}}) {
            for (int step = 1; step <= calls; ++step) {
                for (const bool after : {false, true}) {
                    for (const bool undo : {true, false})
                        QTest::addRow("%s, %s call %d, %s",
                            order == RenameOrder::Planned ? "planned" : "given", after ? "after" : "before",
                            step, undo ? "undo" : "keep")
                            << order << step << after << undo;
                }
            }
        }
    }
    void kill_inside_intents_given_together()
    {
        QFETCH(RenameOrder, order);
        QFETCH(int, step);
        QFETCH(bool, after);
        QFETCH(bool, undo);
        const QHash<QString, QString> renamed {{u"a1"_s, u"a1_r"_s}, {u"a2"_s, u"a2_r"_s}, {u"c1"_s, u"c2"_s},
            {u"c2"_s, u"c3"_s}, {u"a3"_s, u"a3_r"_s}, {u"p"_s, u"q"_s}, {u"q"_s, u"p"_s},
            {u"z1"_s, u"z1_r"_s}, {u"z2"_s, u"z2_r"_s}};
        TempTree tree;
        QList<RenameEntry> entries;
        for (const QString& name :
            {u"a1"_s, u"a2"_s, u"c1"_s, u"c2"_s, u"a3"_s, u"p"_s, u"q"_s, u"z1"_s, u"z2"_s})
            entries.append({tree.file(u"d/"_s + name, name.toUtf8()), entries.size()});
        const QStringList old_listing = tree_listing(tree.at(u"d"_s));
        const QString folder = tree.at(u"journal"_s);
        const auto new_name
            = [&](const QString& path, qint64) { return renamed.value(path_file_name(path)); };
        QVERIFY(killed_in_batch<SystemFileOps>(step, after, folder, entries, new_name, order));

        SystemFileOps ops;
        const QList<JournalBatch> interrupted = interrupted_batches(folder);
        QCOMPARE(interrupted.size(), 1);
        if (step == 1 && !after)
            QCOMPARE(interrupted.first().entries.size(), 3); // a1, a2 and c2 (c1) announced together
        const JournalBatch found = with_places_found(interrupted.first(), ops);
        qsizetype at_new_names = 0;
        for (const QString& file : tree_listing(tree.at(u"d"_s)))
            at_new_names += file.section(u'=', 0, 0) == renamed.value(file.section(u'=', 1));
        QCOMPARE(found.completed(), at_new_names);

        const RecoveryResult result = recover_batch(
            found, undo ? RecoveryChoice::Undo : RecoveryChoice::Keep, ops, folder, u"test"_s);
        QCOMPARE(result.notes, QStringList());
        QCOMPARE(result.undo.failures.size(), 0);
        QCOMPARE(interrupted_batches(folder).size(), 0);
        if (!undo) {
            const QList<JournalBatch> kept = undoable_batches(folder, 1);
            if (at_new_names > 0) {
                QCOMPARE(kept.size(), 1);
                QString error;
                QVERIFY(undo_journal_batch(kept.first(), ops, folder, u"test"_s, &error));
            }
        }
        QCOMPARE(tree_listing(tree.at(u"d"_s)), old_listing);
    }

    // A stop ends the recovery after the entry in progress and leaves the
    // journal unended, recording what was done: the next recovery does the
    // rest, so that the batch ends as if it had not been stopped.
    void stopped_recovery_leaves_the_rest_data()
    {
        QTest::addColumn<bool>("outcomes");
        QTest::addColumn<bool>("undo");
        QTest::addColumn<qsizetype>("completed_then");
        QTest::addColumn<qsizetype>("left_then");
        QTest::addColumn<QString>("names");
        // 20 entries; the stop comes after the tenth looked at.
        QTest::newRow("undo, stopped in its undo")
            << true << true << qsizetype(10) << qsizetype(10) << u"x"_s;
        QTest::newRow("undo, stopped before it") << false << true << qsizetype(20) << qsizetype(30) << u"x"_s;
        QTest::newRow("keep") << false << false << qsizetype(20) << qsizetype(10) << u"y"_s;
    }
    void stopped_recovery_leaves_the_rest()
    {
        QFETCH(bool, outcomes);
        QFETCH(bool, undo);
        QFETCH(qsizetype, completed_then);
        QFETCH(qsizetype, left_then);
        QFETCH(QString, names);
        constexpr int COUNT = 20;
        TempTree tree;
        const QString folder = tree.at(u"journal"_s);
        QVERIFY(interrupt_after_every_step(tree, COUNT, folder, outcomes));
        const RecoveryChoice choice = undo ? RecoveryChoice::Undo : RecoveryChoice::Keep;
        SystemFileOps ops;
        const JournalBatch found = interrupted_batches_found(folder, ops).value(0);
        QCOMPARE(recovery_entries(found, choice), (outcomes ? 0 : COUNT) + (undo ? COUNT : 0));

        const StopAfter tenth(10);
        const RecoveryResult stopped = recover_batch(found, choice, ops, folder, u"test"_s, tenth.progress);
        QVERIFY(stopped.stopped);

        const QList<JournalBatch> left = interrupted_batches_found(folder, ops);
        QCOMPARE(left.size(), 1);
        const JournalBatch& rest = left.first();
        QCOMPARE(rest.completed(), completed_then);
        QCOMPARE(recovery_entries(rest, choice), left_then);
        // Kept, the whole batch can still be undone.
        recover_the_rest(rest, choice, tree, folder, names, COUNT, undo ? 0 : COUNT);
    }

    // A kill in a recovery's undo leaves two unfinished batches, the renames
    // and their undo; undoing them together brings every entry back.
    void killed_recovery_undo_is_undone_with_its_batch()
    {
        // Beyond one sync of the journal, so that entries given back are on record.
        constexpr int COUNT = 600;
        TempTree tree;
        const QString folder = tree.at(u"journal"_s);
        QVERIFY(interrupt_after_every_step(tree, COUNT, folder));
        const pid_t child = ::fork();
        if (child == 0) {
            KilledAtStep<SystemFileOps> ops(550, true);
            const JournalBatch found = interrupted_batches_found(folder, ops).value(0);
            recover_batch(found, RecoveryChoice::Undo, ops, folder, u"test"_s);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));

        SystemFileOps ops;
        const QList<JournalBatch> found = interrupted_batches(folder);
        QCOMPARE(found.size(), 2);
        QCOMPARE(choice_for(found.first(), found, RecoveryChoice::Undo), RecoveryChoice::Keep);
        for (const JournalBatch& batch : found) {
            const RecoveryChoice choice = choice_for(batch, found, RecoveryChoice::Undo);
            QVERIFY(!recover_batch(with_places_found(batch, ops), choice, ops, folder, u"test"_s).stopped);
        }
        QCOMPARE(interrupted_batches(folder).size(), 0);
        QCOMPARE(tree.names().filter(u"x"_s).size(), COUNT);
    }

    // An undo of a finished batch cut off is finished, or what it gave back
    // is put back so that the batch can be undone again; a stop midway
    // leaves the rest for the next recovery, which ends it the same way.
    void interrupted_undo_is_finished_or_put_back_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<qsizetype>("entries");
        QTest::addColumn<qsizetype>("entries_after_a_stop");
        QTest::addColumn<QString>("names");
        // 20 entries, 6 given back; the stop comes after the fourth looked at.
        QTest::newRow("finished") << true << qsizetype(14) << qsizetype(10) << u"x"_s;
        QTest::newRow("put back") << false << qsizetype(6) << qsizetype(2) << u"y"_s;
    }
    void interrupted_undo_is_finished_or_put_back()
    {
        QFETCH(bool, finish);
        QFETCH(qsizetype, entries);
        QFETCH(qsizetype, entries_after_a_stop);
        QFETCH(QString, names);
        constexpr int COUNT = 20;
        TempTree tree;
        const QString folder = tree.at(u"journal"_s);
        QVERIFY(interrupt_an_undo(tree, COUNT, 6, folder));
        const RecoveryChoice choice = finish ? RecoveryChoice::Keep : RecoveryChoice::Undo;
        SystemFileOps ops;
        QList<JournalBatch> found = interrupted_batches_found(folder, ops);
        QCOMPARE(found.size(), 1);
        QCOMPARE(question_for(found.first(), found), RecoveryQuestion::Undone);
        QCOMPARE(found.first().completed(), 6);
        QCOMPARE(recovery_entries(found.first(), choice), entries);

        const StopAfter fourth(4);
        QVERIFY(recover_batch(found.first(), choice, ops, folder, u"test"_s, fourth.progress).stopped);
        found = interrupted_batches_found(folder, ops);
        QCOMPARE(found.size(), 1);
        QCOMPARE(recovery_entries(found.first(), choice), entries_after_a_stop);
        // Put back, the batch can be undone again.
        recover_the_rest(found.first(), choice, tree, folder, names, COUNT, finish ? 0 : COUNT);
    }

    // Entries a recovery's undo gave back before a kill count as given back
    // though the batch's own records may not say so yet: the question counts
    // what the recovery will give back, the undo's entries not at all.
    void question_counts_what_the_recovery_gives_back()
    {
        constexpr int COUNT = 20;
        TempTree tree;
        const QString folder = tree.at(u"journal"_s);
        QVERIFY(interrupt_a_recovery_undo(tree, COUNT, 8, 5, folder));
        SystemFileOps ops;
        const QList<JournalBatch> found = interrupted_batches_found(folder, ops);
        QCOMPARE(found.size(), 2);
        QCOMPARE(question_for(found.at(0), found), RecoveryQuestion::None);
        QCOMPARE(question_for(found.at(1), found), RecoveryQuestion::Renamed);
        QCOMPARE(found.at(1).completed(), 12);
        qsizetype given_back = 0;
        for (const JournalBatch& batch : found) {
            const RecoveryResult result = recover_batch(
                batch, choice_for(batch, found, RecoveryChoice::Undo), ops, folder, u"test"_s);
            QVERIFY(!result.stopped);
            QCOMPARE(result.notes, QStringList());
            given_back += result.undo.restored;
        }
        QCOMPARE(given_back, 12);
        QCOMPARE(interrupted_batches(folder).size(), 0);
        QCOMPARE(tree.names().filter(u"x"_s).size(), COUNT);
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
