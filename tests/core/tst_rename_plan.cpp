#include "core/batch/rename_conflicts.h"
#include "core/batch/rename_executor.h"
#include "core/batch/rename_plan.h"
#include "core/batch/undo_script.h"
#include "core/fs/file_ops.h"
#include "core/fs/file_status.h"
#include "core/fs/folder_naming.h"
#include "core/fs/paths.h"
#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"

#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// "old=new" per entry, in table order; "dir/" creates a folder.
QList<RenameRequest> requests_in(const TempTree& tree, const QStringList& mapping)
{
    QList<RenameRequest> out;
    for (const QString& pair : mapping)
        out.append({tree.at(pair.section(u'=', 0, 0)), pair.section(u'=', 1)});
    return out;
}

QStringList chain_files(int length)
{
    QStringList files;
    for (int k = 1; k <= length; ++k)
        files << u"f%1"_s.arg(k);
    return files;
}

// f1→f2→…→f(n+1), the last name free, listed in `order`.
QStringList chain_mapping(int length, const QList<int>& order)
{
    QStringList mapping;
    for (const int k : order)
        mapping << u"f%1=f%2"_s.arg(k).arg(k + 1);
    return mapping;
}

QStringList after_chain(int length)
{
    QStringList listing;
    for (int k = 1; k <= length; ++k)
        listing << u"f%1=f%2"_s.arg(k + 1).arg(k);
    listing.sort();
    return listing;
}

// Fails the renames listed as "from>to" by name ("~" for a temporary name).
class FailingOps : public SystemFileOps {
public:
    explicit FailingOps(QStringList failing)
        : failing_(std::move(failing))
    {
    }
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        if (failing_.contains(shown(from) + u'>' + shown(to)))
            return FileResult::failure(EIO);
        return SystemFileOps::rename_no_replace(from, to);
    }

private:
    static QString shown(const QString& path)
    {
        const QString name = path_file_name(path);
        return name.startsWith(u".quorlin-"_s) ? u"~"_s : name;
    }
    QStringList failing_;
};

} // namespace

class TestRenamePlan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void planned_batches_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("mapping");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QStringList>("listing");

        const QString ok = u"✓ 成功"_s;
        const QString taken = u"✗ 目标已存在"_s;
        const QList<QList<int>> orders {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {3, 1, 5, 2, 4}, {2, 5, 1, 4, 3}};
        for (int length = 2; length <= 5; ++length) {
            for (const QList<int>& order : orders) {
                QList<int> used;
                for (const int k : order) {
                    if (k <= length)
                        used << k;
                }
                QStringList names;
                for (const int k : used)
                    names << QString::number(k);
                QTest::addRow("chain of %d, order %s", length, qPrintable(names.join(u""))) << chain_files(
                    length) << chain_mapping(length, used) << QStringList(length, ok) << after_chain(length);
            }
        }
        QTest::newRow("swap") << QStringList {u"a"_s, u"b"_s} << QStringList {u"a=b"_s, u"b=a"_s}
                              << QStringList {ok, ok} << QStringList {u"a=b"_s, u"b=a"_s};
        QTest::newRow("three-cycle") << QStringList {u"a"_s, u"b"_s, u"c"_s}
                                     << QStringList {u"b=c"_s, u"a=b"_s, u"c=a"_s} << QStringList {ok, ok, ok}
                                     << QStringList {u"a=c"_s, u"b=a"_s, u"c=b"_s};
        QTest::newRow("case-only swap")
            << QStringList {u"a.txt"_s, u"A.txt"_s} << QStringList {u"a.txt=A.txt"_s, u"A.txt=a.txt"_s}
            << QStringList {ok, ok} << QStringList {u"A.txt=a.txt"_s, u"a.txt=A.txt"_s};
        QTest::newRow("folder with its contents")
            << QStringList {u"d/"_s, u"d/x"_s} << QStringList {u"d=e"_s, u"d/x=y"_s} << QStringList {ok, ok}
            << QStringList {u"e/"_s, u"e/y=d/x"_s};
        QTest::newRow("folder with an entry further down")
            << QStringList {u"d/"_s, u"d/s/"_s, u"d/s/x"_s} << QStringList {u"d=e"_s, u"d/s/x=y"_s}
            << QStringList {ok, ok} << QStringList {u"e/"_s, u"e/s/"_s, u"e/s/y=d/s/x"_s};
        QTest::newRow("folder in a chain with its contents")
            << QStringList {u"d/"_s, u"d/x"_s, u"e"_s} << QStringList {u"d=e"_s, u"d/x=y"_s, u"e=f"_s}
            << QStringList {ok, ok, ok} << QStringList {u"e/"_s, u"e/y=d/x"_s, u"f=e"_s};
        QTest::newRow("duplicates") << QStringList {u"a"_s, u"b"_s, u"c"_s}
                                    << QStringList {u"a=p"_s, u"b=p"_s, u"c=p"_s}
                                    << QStringList {ok, taken, taken}
                                    << QStringList {u"b=b"_s, u"c=c"_s, u"p=a"_s};
        QTest::newRow("duplicate of an entry keeping its name")
            << QStringList {u"a"_s, u"p"_s} << QStringList {u"a=p"_s, u"p=p"_s}
            << QStringList {taken, u"- 无变化"_s} << QStringList {u"a=a"_s, u"p=p"_s};
        QTest::newRow("target outside the batch")
            << QStringList {u"a"_s, u"b"_s, u"z"_s} << QStringList {u"a=b"_s, u"b=z"_s}
            << QStringList {taken, taken} << QStringList {u"a=a"_s, u"b=b"_s, u"z=z"_s};
        QTest::newRow("chain behind an invalid name")
            << QStringList {u"a"_s, u"b"_s} << QStringList {u"a=b"_s, u"b=x/y"_s}
            << QStringList {taken, u"✗ 新文件名含有路径分隔符: x/y"_s} << QStringList {u"a=a"_s, u"b=b"_s};
        QTest::newRow("cycle beside a duplicate")
            << QStringList {u"a"_s, u"b"_s, u"c"_s} << QStringList {u"a=b"_s, u"b=a"_s, u"c=a"_s}
            << QStringList {ok, ok, taken} << QStringList {u"a=b"_s, u"b=a"_s, u"c=c"_s};
    }
    void planned_batches()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, mapping);
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, listing);
        // Leaving taken names to the rename itself changes no outcome.
        for (const DiskLook look : {DiskLook::Every, DiskLook::Chains}) {
            TempTree tree;
            create_all(tree, files);
            const QStringList before = tree_listing(tree.path());
            SystemFileOps ops;
            QVERIFY(!ops.naming(tree.path()).ignores_case);
            const RenamePlan plan = plan_batch(
                requests_in(tree, mapping), {}, RenameOrder::Planned, ops, HeldName::Conflict, look);
            const RenameBatchResult result = run_rename_plan(plan, ops, nullptr);
            QCOMPARE(status_texts(result), statuses);
            QCOMPARE(tree_listing(tree.path()), listing);

            // Undo replays the steps backwards, temporary hops included.
            undo_batch(result.batch, ops);
            QCOMPARE(tree_listing(tree.path()), before);
        }
    }

    void rotation_of_a_hundred_names()
    {
        TempTree tree;
        QStringList mapping;
        for (int k = 0; k < 100; ++k) {
            tree.file(u"n%1"_s.arg(k), QByteArray::number(k));
            mapping << u"n%1=n%2"_s.arg(k).arg((k + 1) % 100);
        }
        SystemFileOps ops;
        const RenamePlan plan = plan_batch(requests_in(tree, mapping), {}, RenameOrder::Planned, ops);
        QCOMPARE(plan.steps.size(), 101); // one hop through a temporary name
        const RenameBatchResult result = run_rename_plan(plan, ops, nullptr);
        QCOMPARE(result.success, 100);
        QCOMPARE(result.batch.size(), 101);
        QStringList listing = tree_listing(tree.path());
        QCOMPARE(listing.size(), 100);
        QVERIFY(listing.contains(u"n1=0"_s));
        QVERIFY(listing.contains(u"n0=99"_s));

        // The shell undo script brings every name back.
        const QString script = tree.file(u"../undo-rotation.sh"_s, undo_shell_script({result.batch}));
        QCOMPARE(run_program(u"/bin/sh"_s, {script}).exit_code, 0);
        QFile::remove(script);
        listing = tree_listing(tree.path());
        QVERIFY(listing.contains(u"n1=1"_s));
        QVERIFY(listing.contains(u"n0=0"_s));
        QCOMPARE(listing.size(), 100);
    }

    void failure_inside_a_cycle_restores_every_name_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<int>("recorded");
        const QStringList whole {u"a=a"_s, u"b=b"_s, u"c=c"_s, u"d=d"_s};
        QTest::newRow("first hop") << QStringList {u"a>~"_s} << whole << 0;
        QTest::newRow("middle step") << QStringList {u"c>d"_s} << whole << 0;
        QTest::newRow("last hop") << QStringList {u"~>b"_s} << whole << 0;
        // When a step cannot go back either, the entries stay under names
        // the batch records, and undo takes them from there.
        QTest::newRow("undoing fails too")
            << QStringList {u"b>c"_s, u"a>d"_s} << QStringList {u"a=d"_s, u"b=b"_s, u"c=c"_s, u"~=a"_s} << 2;
    }
    void failure_inside_a_cycle_restores_every_name()
    {
        QFETCH(QStringList, failing);
        QFETCH(QStringList, listing);
        QFETCH(int, recorded);
        TempTree tree;
        create_all(tree, {u"a"_s, u"b"_s, u"c"_s, u"d"_s});
        const QStringList before = tree_listing(tree.path());
        // a→b→c→d→a, broken open at a: a→tmp, d→a, c→d, b→c, tmp→b.
        FailingOps ops(failing);
        const RenamePlan plan = plan_batch(
            requests_in(tree, {u"a=b"_s, u"b=c"_s, u"c=d"_s, u"d=a"_s}), {}, RenameOrder::Planned, ops);
        const RenameBatchResult result = run_rename_plan(plan, ops, nullptr);
        QCOMPARE(result.failure, 4);
        QCOMPARE(result.batch.size(), recorded);
        QStringList now;
        for (const QString& entry : tree_listing(tree.path()))
            now << (entry.startsWith(u".quorlin-"_s) ? u'~' + entry.mid(entry.indexOf(u'=')) : entry);
        now.sort();
        QCOMPARE(now, listing);
        SystemFileOps system;
        undo_batch(result.batch, system);
        QCOMPARE(tree_listing(tree.path()), before);
    }

    // 覆盖目标文件: the holder outside the batch goes to the trash, with its
    // info file, and comes back by undo; a rename that fails brings it back.
    void held_name_goes_to_the_trash_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<QString>("status");
        QTest::newRow("renamed") << QStringList {} << QStringList {u"b=a"_s} << u"✓ 成功"_s;
        QTest::newRow("rename fails")
            << QStringList {u"a>b"_s} << QStringList {u"a=a"_s, u"b=b"_s} << u"✗ Input/output error"_s;
        QTest::newRow("trash refuses") << QStringList {u"b>b"_s} << QStringList {u"a=a"_s, u"b=b"_s}
                                       << u"✗ 无法把已有的目标移到回收站: Input/output error"_s;
    }
    void held_name_goes_to_the_trash()
    {
        QFETCH(QStringList, failing);
        QFETCH(QStringList, listing);
        QFETCH(QString, status);
        TempTree tree;
        TempTree data;
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        create_all(tree, {u"a"_s, u"b"_s});
        FailingOps ops(failing);
        const RenamePlan plan
            = plan_batch(requests_in(tree, {u"a=b"_s}), {}, RenameOrder::Planned, ops, HeldName::ToTrash);
        QCOMPARE(plan.steps.size(), 2);
        QCOMPARE(plan.steps.first().kind, StepKind::ToTrash);
        const RenameBatchResult result = run_rename_plan(plan, ops, nullptr);
        QCOMPARE(status_texts(result), QStringList {status});
        QCOMPARE(tree_listing(tree.path()), listing);
        const QStringList trash = tree_listing(data.path());
        if (!failing.isEmpty()) {
            QCOMPARE(trash.filter(u"="_s), QStringList());
            return;
        }
        QCOMPARE(trash.filter(u"="_s).first(), u"Trash/files/b=b"_s);
        const QString info = trash.filter(u"Trash/info/b.trashinfo="_s).value(0);
        QVERIFY2(info.startsWith(u"Trash/info/b.trashinfo=[Trash Info]\nPath="_s
                     + QString::fromLatin1(QUrl::toPercentEncoding(tree.at(u"b"_s), "/"))
                     + u"\nDeletionDate=20"_s),
            qPrintable(info));
        QCOMPARE(result.batch.size(), 2);

        SystemFileOps system;
        QCOMPARE(undo_batch(result.batch, system).restored, 2);
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"a=a"_s, u"b=b"_s}));
        QCOMPARE(tree_listing(data.path()).filter(u"="_s), QStringList());
    }

    // Many new names in one folder are checked against one listing of it;
    // with every key under one hash, each is told apart by its text alone.
    void many_targets_in_one_folder_data()
    {
        QTest::addColumn<bool>("one_hash");
        QTest::newRow("hashed keys") << false;
        QTest::newRow("one hash") << true;
    }
    void many_targets_in_one_folder()
    {
        QFETCH(bool, one_hash);
        TempTree tree;
        QStringList mapping;
        for (int k = 0; k < 600; ++k) {
            tree.file(u"f%1"_s.arg(k));
            mapping << u"f%1=g%1"_s.arg(k);
        }
        tree.file(u"G7"_s);
        tree.file(u"g500"_s);
        SystemFileOps system;
        CaseInsensitiveOps blind;
        for (FileOps* ops : {static_cast<FileOps*>(&system), static_cast<FileOps*>(&blind)}) {
            const QList<Conflict> conflicts = find_conflicts(requests_in(tree, mapping), {}, *ops,
                HeldName::Conflict, one_hash ? ONE_HASH : key_text_hash);
            QStringList held;
            for (const Conflict& c : conflicts) {
                if (c.any())
                    held << path_file_name(c.with_path);
            }
            QCOMPARE(held, ops == &system ? QStringList {u"g500"_s} : (QStringList {u"g7"_s, u"g500"_s}));
        }
    }

    void orders_given_and_reversed()
    {
        TempTree tree;
        create_all(tree, {u"a"_s, u"b"_s});
        SystemFileOps ops;
        const QStringList chain {u"a=b"_s, u"b=c"_s};
        const auto given = run_rename_plan(
            plan_batch(requests_in(tree, chain), {}, RenameOrder::Given, ops), ops, nullptr);
        QCOMPARE(status_texts(given), (QStringList {u"✗ 目标已存在"_s, u"✓ 成功"_s}));
        undo_batch(given.batch, ops);
        const auto reversed = run_rename_plan(
            plan_batch(requests_in(tree, chain), {}, RenameOrder::Reverse, ops), ops, nullptr);
        QCOMPARE(status_texts(reversed), (QStringList {u"✓ 成功"_s, u"✓ 成功"_s}));
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"b=a"_s, u"c=b"_s}));
    }

    void conflicts_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("mapping");
        QTest::addColumn<bool>("ignores_case");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QStringList>("found"); // kind:with per entry

        const QString long_name = QString(256, u'x');
        const QString long_chinese = QString(86, u'名'); // 258 bytes in UTF-8
        QTest::newRow("free") << QStringList {u"a"_s} << QStringList {u"a=b"_s} << false << false
                              << QStringList {u"-"_s};
        QTest::newRow("duplicate") << QStringList {u"a"_s, u"b"_s} << QStringList {u"a=p"_s, u"b=p"_s}
                                   << false << false << QStringList {u"-"_s, u"duplicate:a"_s};
        QTest::newRow("duplicate ignoring case")
            << QStringList {u"a"_s, u"b"_s} << QStringList {u"a=P"_s, u"b=p"_s} << true << false
            << QStringList {u"-"_s, u"duplicate:a"_s};
        QTest::newRow("spellings differ where case counts")
            << QStringList {u"a"_s, u"b"_s} << QStringList {u"a=P"_s, u"b=p"_s} << false << false
            << QStringList {u"-"_s, u"-"_s};
        QTest::newRow("exists outside") << QStringList {u"a"_s, u"z"_s} << QStringList {u"a=z"_s} << false
                                        << false << QStringList {u"exists:z"_s};
        QTest::newRow("exists in another spelling") << QStringList {u"a"_s, u"Z"_s} << QStringList {u"a=z"_s}
                                                    << true << false << QStringList {u"exists:z"_s};
        QTest::newRow("case only ignoring case")
            << QStringList {u"a"_s} << QStringList {u"a=A"_s} << true << false << QStringList {u"-"_s};
        QTest::newRow("held by a mover") << QStringList {u"a"_s, u"b"_s} << QStringList {u"a=b"_s, u"b=c"_s}
                                         << false << false << QStringList {u"-"_s, u"-"_s};
        QTest::newRow("held by a copied entry")
            << QStringList {u"a"_s, u"b"_s} << QStringList {u"a=b"_s, u"b=c"_s} << false << true
            << QStringList {u"exists:b"_s, u"-"_s};
        QTest::newRow("held by a blocked mover")
            << QStringList {u"a"_s, u"b"_s, u"z"_s} << QStringList {u"a=b"_s, u"b=z"_s} << false << false
            << QStringList {u"exists:b"_s, u"exists:z"_s};
        QTest::newRow("invalid") << QStringList {u"a"_s, u"b"_s, u"c"_s}
                                 << QStringList {u"a=x/y"_s, u"b="_s, u"c=.."_s} << false << false
                                 << QStringList {u"invalid:"_s, u"invalid:"_s, u"invalid:"_s};
        QTest::newRow("too long") << QStringList {u"a"_s, u"b"_s, u"c"_s}
                                  << QStringList {u"a="_s + long_name, u"b="_s + long_name.left(255),
                                         u"c="_s + long_chinese}
                                  << false << false << QStringList {u"too_long:"_s, u"-"_s, u"too_long:"_s};
    }
    void conflicts() { check_conflicts(key_text_hash); }
    void conflicts_under_one_hash_data() { conflicts_data(); }
    void conflicts_under_one_hash() { check_conflicts(ONE_HASH); }

    // A target folder named with a separator at its end is the folder the
    // batch's entries in it are in: an entry there is a holder of its name.
    void target_folder_with_a_separator_at_its_end_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QStringList>("found"); // kind:with_entry per entry
        QTest::newRow("moved away first") << false << QStringList {u"0:-1"_s, u"0:-1"_s};
        QTest::newRow("copied, so it stays") << true << QStringList {u"2:1"_s, u"0:-1"_s};
    }
    void target_folder_with_a_separator_at_its_end()
    {
        QFETCH(bool, copy);
        QFETCH(QStringList, found);
        TempTree tree;
        create_all(tree, {u"x"_s, u"t/"_s, u"t/y"_s});
        SystemFileOps ops;
        const QList<RenameRequest> requests {{tree.at(u"x"_s), u"y"_s}, {tree.at(u"t/y"_s), u"z"_s}};
        QStringList out;
        for (const Conflict& c : find_conflicts(requests, {tree.at(u"t"_s) + u'/', copy}, ops))
            out << u"%1:%2"_s.arg(int(c.kind)).arg(c.with_entry);
        QCOMPARE(out, found);
    }

private:
    // Every key under one hash.
    static size_t one_hash(QStringView, size_t) { return 7; }
    static constexpr KeyHash ONE_HASH = &one_hash;

    void check_conflicts(KeyHash hash)
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, mapping);
        QFETCH(bool, ignores_case);
        QFETCH(bool, copy);
        QFETCH(QStringList, found);
        TempTree tree;
        create_all(tree, files);
        SystemFileOps system;
        CaseInsensitiveOps blind;
        FileOps& ops = ignores_case ? static_cast<FileOps&>(blind) : system;
        const RenameTarget target {copy ? tree.path() : QString(), copy};
        const QList<Conflict> conflicts
            = find_conflicts(requests_in(tree, mapping), target, ops, HeldName::Conflict, hash);
        QStringList out;
        for (const Conflict& c : conflicts) {
            static const char* const KINDS[] = {"-", "duplicate", "exists", "invalid", "too_long"};
            const QString kind = QLatin1StringView(KINDS[int(c.kind)]);
            out << (c.any() ? kind + u':' + path_file_name(c.with_path) : kind);
        }
        QCOMPARE(out, found);
    }
};

QTEST_GUILESS_MAIN(TestRenamePlan)
#include "tst_rename_plan.moc"
