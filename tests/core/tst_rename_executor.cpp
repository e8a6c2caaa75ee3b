#include "core/batch/rename_executor.h"
#include "core/fs/file_ops.h"
#include "core/records/logger.h"
#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// A batch over `tree`: "old=new" per entry, in processing order.
struct Batch {
    QList<RenameEntry> entries;
    QHash<QString, QString> names;

    Batch(const TempTree& tree, const QStringList& mapping)
    {
        for (const QString& pair : mapping) {
            const QString path = tree.at(pair.section(u'=', 0, 0));
            entries.append({path, entries.size()});
            names.insert(path, pair.section(u'=', 1));
        }
    }
    RenameBatchResult run(
        FileOps& ops, const RenameTarget& target = {}, RenameToolLogger* logger = nullptr) const
    {
        const auto new_name = [this](const QString& path, qint64) { return names.value(path); };
        return run_rename_batch(new_name, entries, target, ops, logger);
    }
};

// Creates the target just before the rename, as another program might.
class RacingOps : public SystemFileOps {
public:
    explicit RacingOps(QString racer)
        : racer_(std::move(racer))
    {
    }
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        if (to == racer_) {
            QFile f(racer_);
            f.open(QIODevice::WriteOnly);
            f.write("racer");
        }
        return SystemFileOps::rename_no_replace(from, to);
    }

private:
    QString racer_;
};

// After its second rename, moves the batch's folder away and makes another
// one at its path holding the names still to come, as another program might.
class FolderReplacingOps : public SystemFileOps {
public:
    FolderReplacingOps(QString folder, QStringList later)
        : folder_(std::move(folder))
        , later_(std::move(later))
    {
    }
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        const FileResult r = SystemFileOps::rename_no_replace(from, to);
        if (++renames_ == 2) {
            QDir().rename(folder_, folder_ + u".moved"_s);
            QDir().mkdir(folder_);
            for (const QString& name : later_) {
                QFile f(folder_ + u'/' + name);
                f.open(QIODevice::WriteOnly);
                f.write("new");
            }
        }
        return r;
    }

private:
    QString folder_;
    QStringList later_;
    int renames_ = 0;
};

const QDateTime FIXED_TIME(QDate(2024, 3, 15), QTime(9, 5, 7));

} // namespace

class TestRenameExecutor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("mapping");
        QTest::addColumn<QString>("folder"); // new location below the tree, empty for none
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QStringList>("listing");

        const QStringList ab {u"a.txt"_s, u"b.txt"_s};
        QTest::newRow("unchanged") << QStringList {u"a.txt"_s} << QStringList {u"a.txt=a.txt"_s} << QString()
                                   << false << QStringList {u"- 无变化"_s} << QStringList {u"a.txt=a.txt"_s};
        QTest::newRow("renamed") << QStringList {u"a.txt"_s} << QStringList {u"a.txt=b.txt"_s} << QString()
                                 << false << QStringList {u"✓ 成功"_s} << QStringList {u"b.txt=a.txt"_s};
        QTest::newRow("target exists")
            << ab << QStringList {u"a.txt=b.txt"_s} << QString() << false << QStringList {u"✗ 目标已存在"_s}
            << QStringList {u"a.txt=a.txt"_s, u"b.txt=b.txt"_s};
        QTest::newRow("two entries, one new name")
            << ab << QStringList {u"a.txt=c.txt"_s, u"b.txt=c.txt"_s} << QString() << false
            << QStringList {u"✓ 成功"_s, u"✗ 目标已存在"_s}
            << QStringList {u"b.txt=b.txt"_s, u"c.txt=a.txt"_s};
        QTest::newRow("chain, free end first")
            << ab << QStringList {u"b.txt=c.txt"_s, u"a.txt=b.txt"_s} << QString() << false
            << QStringList {u"✓ 成功"_s, u"✓ 成功"_s} << QStringList {u"b.txt=a.txt"_s, u"c.txt=b.txt"_s};
        QTest::newRow("chain, taken end first")
            << ab << QStringList {u"a.txt=b.txt"_s, u"b.txt=c.txt"_s} << QString() << false
            << QStringList {u"✗ 目标已存在"_s, u"✓ 成功"_s}
            << QStringList {u"a.txt=a.txt"_s, u"c.txt=b.txt"_s};
        QTest::newRow("swap") << ab << QStringList {u"a.txt=b.txt"_s, u"b.txt=a.txt"_s} << QString() << false
                              << QStringList {u"✗ 目标已存在"_s, u"✗ 目标已存在"_s}
                              << QStringList {u"a.txt=a.txt"_s, u"b.txt=b.txt"_s};
        QTest::newRow("case only") << QStringList {u"a.txt"_s} << QStringList {u"a.txt=A.txt"_s} << QString()
                                   << false << QStringList {u"✓ 成功"_s} << QStringList {u"A.txt=a.txt"_s};
        // Near the longest name a file system takes, the temporary name does not fit.
        const QString long_name = QString(248, u'a') + u".txt"_s;
        QTest::newRow("case only, long name")
            << QStringList {long_name} << QStringList {long_name + u'=' + long_name.toUpper()} << QString()
            << false << QStringList {u"✓ 成功"_s} << QStringList {long_name.toUpper() + u'=' + long_name};
        QTest::newRow("case only, other entry holds the name")
            << QStringList {u"a.txt"_s, u"A.txt"_s} << QStringList {u"a.txt=A.txt"_s, u"A.txt=a.txt"_s}
            << QString() << false << QStringList {u"✗ 目标已存在"_s, u"✗ 目标已存在"_s}
            << QStringList {u"A.txt=A.txt"_s, u"a.txt=a.txt"_s};
        QTest::newRow("folder renamed")
            << QStringList {u"d/"_s, u"d/in.txt"_s} << QStringList {u"d=e"_s} << QString() << false
            << QStringList {u"✓ 成功"_s} << QStringList {u"e/"_s, u"e/in.txt=d/in.txt"_s};
        QTest::newRow("empty name names the folder")
            << QStringList {u"a.txt"_s} << QStringList {u"a.txt="_s} << QString() << false
            << QStringList {u"✗ 目标已存在"_s} << QStringList {u"a.txt=a.txt"_s};
        QTest::newRow("separator in name")
            << QStringList {u"a.txt"_s, u"x/"_s} << QStringList {u"a.txt=x/b.txt"_s} << QString() << false
            << QStringList {u"✗ 新文件名含有路径分隔符: x/b.txt"_s}
            << QStringList {u"a.txt=a.txt"_s, u"x/"_s};
        QTest::newRow("backslashes are part of names")
            << QStringList {u"a\\b.txt"_s, u"c.txt"_s} << QStringList {u"a\\b.txt=x\\y.txt"_s, u"c.txt=\\"_s}
            << QString() << false << QStringList {u"✓ 成功"_s, u"✓ 成功"_s}
            << QStringList {u"\\=c.txt"_s, u"x\\y.txt=a\\b.txt"_s};
        QTest::newRow("dot dot") << QStringList {u"d/"_s, u"d/a.txt"_s} << QStringList {u"d/a.txt=.."_s}
                                 << u"d"_s << false << QStringList {u"✗ 新文件名不能是 \"..\""_s}
                                 << QStringList {u"d/"_s, u"d/a.txt=d/a.txt"_s};
        QTest::newRow("NUL in name") << QStringList {u"a.txt"_s}
                                     << QStringList {u"a.txt=b"_s + QChar(0) + u"c"_s} << QString() << false
                                     << QStringList {u"✗ 新文件名含有空字符"_s}
                                     << QStringList {u"a.txt=a.txt"_s};
        // The engine names such a path by an empty or dot name, not by the
        // folder it stands for.
        QTest::newRow("path ending in a separator")
            << QStringList {u"d/"_s} << QStringList {u"d/=P"_s} << u"out"_s << false
            << QStringList {u"✗ 路径不以文件名结尾，未做改动"_s} << QStringList {u"d/"_s};
        QTest::newRow("path ending in a dot")
            << QStringList {u"d/"_s} << QStringList {u"d/.=P."_s} << QString() << false
            << QStringList {u"✗ 路径不以文件名结尾，未做改动"_s} << QStringList {u"d/"_s};
        QTest::newRow("move into new nested folder")
            << ab << QStringList {u"a.txt=a.txt"_s, u"b.txt=c.txt"_s} << u"out/sub"_s << false
            << QStringList {u"✓ 成功"_s, u"✓ 成功"_s}
            << QStringList {u"out/"_s, u"out/sub/"_s, u"out/sub/a.txt=a.txt"_s, u"out/sub/c.txt=b.txt"_s};
        QTest::newRow("copy into new folder")
            << QStringList {u"a.txt"_s} << QStringList {u"a.txt=a.txt"_s} << u"out"_s << true
            << QStringList {u"✓ 成功"_s} << QStringList {u"a.txt=a.txt"_s, u"out/"_s, u"out/a.txt=a.txt"_s};
        QTest::newRow("copy of a folder")
            << QStringList {u"d/"_s} << QStringList {u"d=d"_s} << u"out"_s << true
            << QStringList {u"✗ 不能复制文件夹"_s} << QStringList {u"d/"_s, u"out/"_s};
        QTest::newRow("new location is own folder")
            << QStringList {u"d/"_s, u"d/a.txt"_s} << QStringList {u"d/a.txt=a.txt"_s} << u"d"_s << false
            << QStringList {u"✗ 目标已存在"_s} << QStringList {u"d/"_s, u"d/a.txt=d/a.txt"_s};
        QTest::newRow("new location cannot be made")
            << QStringList {u"a.txt"_s} << QStringList {u"a.txt=a.txt"_s} << u"a.txt/sub"_s << false
            << QStringList {u"✗ 创建目录失败"_s} << QStringList {u"a.txt=a.txt"_s};
    }
    void outcomes()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, mapping);
        QFETCH(QString, folder);
        QFETCH(bool, copy);
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, listing);
        TempTree tree;
        create_all(tree, files);
        SystemFileOps ops;
        const RenameTarget target {folder.isEmpty() ? QString() : tree.at(folder), copy};
        const RenameBatchResult result = Batch(tree, mapping).run(ops, target);
        QCOMPARE(status_texts(result), statuses);
        QCOMPARE(tree_listing(tree.path()), listing);
        QCOMPARE(result.success, int(statuses.count(u"✓ 成功"_s)));
        QCOMPARE(result.failure, int(statuses.filter(u"✗"_s).size()));
    }

    void case_only_on_system_ignoring_case()
    {
        TempTree tree;
        create_all(tree, {u"a.txt"_s, u"b.txt"_s});
        CaseInsensitiveOps ops;
        const auto result = Batch(tree, {u"a.txt=A.txt"_s, u"b.txt=A.TXT"_s}).run(ops);
        QCOMPARE(status_texts(result), (QStringList {u"✓ 成功"_s, u"✗ 目标已存在"_s}));
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"A.txt=a.txt"_s, u"b.txt=b.txt"_s}));
        const QString long_name = QString(248, u'l') + u".txt"_s;
        tree.file(long_name, "l");
        const auto long_result = Batch(tree, {long_name + u'=' + long_name.toUpper()}).run(ops);
        QCOMPARE(status_texts(long_result), QStringList {u"✓ 成功"_s});
        QVERIFY(tree_listing(tree.path()).contains(long_name.toUpper() + u"=l"_s));
        QFile::remove(tree.at(long_name.toUpper()));
        // The old spelling "exists" as the entry itself; it is restored all the same.
        QCOMPARE(undo_batch(result.batch, ops).restored, 1);
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"a.txt=a.txt"_s, u"b.txt=b.txt"_s}));
    }

    void batch_holds_successes_in_order()
    {
        TempTree tree;
        create_all(tree, {u"a.txt"_s, u"b.txt"_s, u"k.txt"_s});
        SystemFileOps ops;
        const auto result
            = Batch(tree, {u"b.txt=c.txt"_s, u"k.txt=k.txt"_s, u"a.txt=b.txt"_s, u"gone.txt=x"_s}).run(ops);
        const RenameBatch expected {
            {tree.at(u"b.txt"_s), tree.at(u"c.txt"_s)}, {tree.at(u"a.txt"_s), tree.at(u"b.txt"_s)}};
        QCOMPARE(result.batch, expected);
    }

    void target_appearing_during_rename_is_not_replaced()
    {
        TempTree tree;
        create_all(tree, {u"a.txt"_s});
        RacingOps ops(tree.at(u"b.txt"_s));
        const auto result = Batch(tree, {u"a.txt=b.txt"_s}).run(ops);
        QCOMPARE(status_texts(result), QStringList {u"✗ 目标已存在"_s});
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"a.txt=a.txt"_s, u"b.txt=racer"_s}));
        QVERIFY(result.batch.isEmpty());
    }

    // Every step acts on what its path names when it runs, also after the
    // batch's folder was replaced midway: what the batch records is where
    // the entries are.
    void folder_replaced_midway_is_followed_by_its_path()
    {
        TempTree tree;
        create_all(tree, {u"d/a"_s, u"d/b"_s, u"d/c"_s, u"d/e"_s});
        FolderReplacingOps ops(tree.at(u"d"_s), {u"c"_s, u"e"_s});
        const auto result = Batch(tree, {u"d/a=a2"_s, u"d/b=b2"_s, u"d/c=c2"_s, u"d/e=e2"_s}).run(ops);
        QCOMPARE(result.success, 4);
        QCOMPARE(tree_listing(tree.path()),
            (QStringList {u"d.moved/"_s, u"d.moved/a2=d/a"_s, u"d.moved/b2=d/b"_s, u"d.moved/c=d/c"_s,
                u"d.moved/e=d/e"_s, u"d/"_s, u"d/c2=new"_s, u"d/e2=new"_s}));
        QCOMPARE(result.batch.last(), (HistoryPair {tree.at(u"d/e"_s), tree.at(u"d/e2"_s)}));
    }

    void move_to_other_volume()
    {
        ScratchVolume other;
        if (!other.mounted())
            QSKIP(qPrintable(u"cannot mount a tmpfs: "_s + other.error));
        TempTree tree;
        create_all(tree, {u"a.txt"_s, u"d/"_s, u"d/in.txt"_s});
        SystemFileOps ops;
        const RenameTarget target {other.path() + u"/new"_s, false};
        const auto result = Batch(tree, {u"a.txt=a.txt"_s, u"d=d"_s}).run(ops, target);
        QCOMPARE(status_texts(result), (QStringList {u"✓ 成功"_s, u"✓ 成功"_s}));
        QCOMPARE(tree_listing(tree.path()), QStringList());
        QCOMPARE(tree_listing(other.path()),
            (QStringList {u"new/"_s, u"new/a.txt=a.txt"_s, u"new/d/"_s, u"new/d/in.txt=d/in.txt"_s}));
    }

    // Undo brings moved entries back the way they went: a complete copy,
    // then deleting the moved one; nothing that took an old name is replaced.
    void undo_of_moves_across_volumes_data()
    {
        QTest::addColumn<bool>("real_volume");
        QTest::newRow("tmpfs") << true;
        QTest::newRow("every folder a volume") << false;
    }
    void undo_of_moves_across_volumes()
    {
        QFETCH(bool, real_volume);
        ScratchVolume volume;
        QTemporaryDir folder;
        if (real_volume && !volume.mounted())
            QSKIP(qPrintable(u"cannot mount a tmpfs: "_s + volume.error));
        const QString other = real_volume ? volume.path() : folder.path();
        TempTree tree;
        create_all(tree, {u"a.txt"_s, u"d/"_s, u"d/in.txt"_s, u"k.txt"_s});
        FoldersAreVolumesOps faked;
        SystemFileOps system;
        FileOps& ops = real_volume ? static_cast<FileOps&>(system) : faked;
        const RenameTarget target {other + u"/new"_s, false};
        const auto batch = Batch(tree, {u"a.txt=a.txt"_s, u"d=d"_s, u"k.txt=k.txt"_s}).run(ops, target).batch;
        QCOMPARE(batch.size(), 3);
        tree.file(u"k.txt"_s, "taken again");

        const UndoResult undone = undo_batch(batch, ops);
        QCOMPARE(undone.restored, 2);
        QVERIFY(undone.failures.isEmpty());
        QCOMPARE(tree_listing(tree.path()),
            (QStringList {u"a.txt=a.txt"_s, u"d/"_s, u"d/in.txt=d/in.txt"_s, u"k.txt=taken again"_s}));
        QCOMPARE(tree_listing(other), (QStringList {u"new/"_s, u"new/k.txt=k.txt"_s}));
    }

    void undo_reports_entries_it_cannot_bring_back()
    {
        TempTree tree;
        create_all(tree, {u"in/"_s, u"in/a.txt"_s});
        FoldersAreVolumesOps ops;
        const RenameTarget target {tree.at(u"out"_s), false};
        const auto batch = Batch(tree, {u"in/a.txt=a.txt"_s}).run(ops, target).batch;
        QVERIFY(QDir(tree.at(u"in"_s)).removeRecursively());

        const UndoResult undone = undo_batch(batch, ops);
        QCOMPARE(undone.restored, 0);
        QCOMPARE(undone.failures.size(), 1);
        QCOMPARE(undone.failures.first().path, tree.at(u"out/a.txt"_s));
        QCOMPARE(undone.failures.first().reason, u"No such file or directory"_s);
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"out/"_s, u"out/a.txt=in/a.txt"_s}));
    }

    // "bad\xff.txt" reads back with U+FFFD, which encodes to the name of
    // another file; neither may be touched, the rest of the batch goes on.
    void undecodable_name_touches_no_other_file()
    {
        TempTree tree;
        const QByteArray bad = QFile::encodeName(tree.path()) + "/bad\xff.txt";
        ::close(::open(bad.constData(), O_CREAT | O_WRONLY, 0644));
        const auto remove_bad = qScopeGuard([&] { ::unlink(bad.constData()); }); // Qt cannot name it
        tree.file(u"bad\uFFFD.txt"_s, "decoy");
        tree.file(u"ok.txt"_s, "ok");
        QVERIFY(QDir(tree.path()).entryList(QDir::Files).contains(u"bad\uFFFD.txt"_s));
        const QList<RenameEntry> entries {{tree.at(u"bad\uFFFD.txt"_s), 0}, {tree.at(u"ok.txt"_s), 1}};
        SystemFileOps ops;
        const NewNameFunction rename_all
            = [](const QString& path, qint64) -> QString { return u"new_"_s + QFileInfo(path).fileName(); };
        const auto result = run_rename_batch(rename_all, entries, {}, ops, nullptr);
        QCOMPARE(status_texts(result).first(), u"✗ 路径含有无法识别的字符（不是有效的 UTF-8），未做改动"_s);
        QCOMPARE(result.success, 1);
        QVERIFY(::access(bad.constData(), F_OK) == 0);
        QCOMPARE(tree_listing(tree.path()).filter(u"="_s),
            (QStringList {u"bad\uFFFD.txt=decoy"_s, u"new_ok.txt=ok"_s}));
    }

    void log_of_a_batch()
    {
        TempTree tree;
        create_all(tree, {u"a.txt"_s, u"b.txt"_s, u"k.txt"_s, u"s.txt"_s});
        RenameToolLogger logger(tree.at(u"logs"_s), [] { return FIXED_TIME; });
        SystemFileOps ops;
        Batch(tree, {u"a.txt=c.txt"_s, u"b.txt=c.txt"_s, u"k.txt=k.txt"_s, u"s.txt=x/y"_s})
            .run(ops, {}, &logger);
        Batch(tree, {u"c.txt=c.txt"_s}).run(ops, {tree.at(u"k.txt/sub"_s), false}, &logger);
        const QString rule(60, u'=');
        const QString expected = u"\n"_s + rule + u"\n[2024-03-15 09:05:07] 开始Quorlin - 共 4 个文件\n"_s
            + rule
            + u"\n[2024-03-15 09:05:07] ✓ 成功 | a.txt → c.txt | 成功\n"
              u"[2024-03-15 09:05:07] ✗ 失败 | b.txt → c.txt | 目标文件已存在\n"
              u"[2024-03-15 09:05:07] ✓ 成功 | k.txt → k.txt | 无变化\n"
              u"[2024-03-15 09:05:07] ✗ 失败 | s.txt →  | 新文件名含有路径分隔符: x/y\n"_s
            + rule + u"\n[2024-03-15 09:05:07] Quorlin完成 - 成功: 1, 失败: 2\n"_s + rule + u"\n\n"_s
            + u"\n"_s + rule + u"\n[2024-03-15 09:05:07] 开始Quorlin - 共 1 个文件\n"_s + rule
            + u"\n[2024-03-15 09:05:07] ✗ 失败 | c.txt →  | 创建目录失败: Not a directory\n"_s + rule
            + u"\n[2024-03-15 09:05:07] Quorlin完成 - 成功: 0, 失败: 1\n"_s + rule + u"\n\n"_s;
        QCOMPARE(logger.get_log_content().split(u'\n'), expected.split(u'\n'));
    }

    void undo_restores_chains_and_batches_newest_first()
    {
        TempTree tree;
        create_all(tree, {u"a.txt"_s, u"b.txt"_s});
        SystemFileOps ops;
        const auto first = Batch(tree, {u"b.txt=c.txt"_s, u"a.txt=b.txt"_s}).run(ops).batch;
        const auto second = Batch(tree, {u"c.txt=d.txt"_s, u"b.txt=B.txt"_s}).run(ops).batch;
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"B.txt=a.txt"_s, u"d.txt=b.txt"_s}));

        QCOMPARE(undo_batch(second, ops).restored, 2);
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"b.txt=a.txt"_s, u"c.txt=b.txt"_s}));
        QCOMPARE(undo_batch(first, ops).restored, 2);
        QCOMPARE(tree_listing(tree.path()), (QStringList {u"a.txt=a.txt"_s, u"b.txt=b.txt"_s}));
    }

    void undo_skips_taken_and_missing_names()
    {
        TempTree tree;
        create_all(tree, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"k.txt"_s});
        SystemFileOps ops;
        const auto batch
            = Batch(tree, {u"a.txt=a2"_s, u"b.txt=b2"_s, u"c.txt=c2"_s, u"k.txt=a2"_s}).run(ops).batch;
        QCOMPARE(batch.size(), 3);
        tree.file(u"a.txt"_s, "new a");
        QFile::remove(tree.at(u"b2"_s));
        const UndoResult undone = undo_batch(batch, ops);
        QCOMPARE(undone.restored, 1);
        QVERIFY(undone.failures.isEmpty());
        QCOMPARE(tree_listing(tree.path()),
            (QStringList {u"a.txt=new a"_s, u"a2=a.txt"_s, u"c.txt=c.txt"_s, u"k.txt=k.txt"_s}));
    }
};

QTEST_GUILESS_MAIN(TestRenameExecutor)
#include "tst_rename_executor.moc"
