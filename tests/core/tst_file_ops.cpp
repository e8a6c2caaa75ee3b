#include "core/fs/file_ops.h"
#include "core/tst_file_ops_fixtures.h"
#include "support/temp_tree.h"

#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

FileResult rename_with(bool fallback, const QString& from, const QString& to)
{
    if (fallback)
        return rename_no_replace_fallback(QFile::encodeName(from), QFile::encodeName(to));
    SystemFileOps ops;
    return ops.rename_no_replace(from, to);
}

// Creates what a table row names: "x/" a folder, "x->t" a link to t, else a file.
void create(TempTree& tree, const QString& entry)
{
    if (entry.endsWith(u'/'))
        tree.folder(entry.chopped(1));
    else if (entry.contains(u"->"_s))
        QFile::link(entry.section(u"->"_s, 1), tree.at(entry.section(u"->"_s, 0, 0)));
    else
        tree.file(entry, entry.toUtf8());
}

struct stat stat_of(const QString& path)
{
    struct stat st { };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// A tree with a file, a link and a sub-folder, with known times and modes.
void fill_sample_tree(TempTree& tree, const QString& top)
{
    tree.file(top + u"/one.txt"_s, "one");
    tree.file(top + u"/sub/two.txt"_s, "two");
    QFile::link(u"one.txt"_s, tree.at(top + u"/link"_s));
    ::chmod(QFile::encodeName(tree.at(top + u"/one.txt"_s)).constData(), 0640);
    const QDateTime when(QDate(2020, 5, 17), QTime(8, 30, 15));
    TempTree::set_times(tree.at(top + u"/one.txt"_s), when, when);
}

// Fails the second step of a case-only rename, as a full disk or a
// vanished folder would.
class FailingSecondStep : public SystemFileOps {
public:
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        if (from.contains(u".tmp_rename"_s) && !to.contains(u".tmp_rename"_s) && fail_next) {
            fail_next = false;
            return FileResult::failure(EIO);
        }
        return SystemFileOps::rename_no_replace(from, to);
    }
    bool fail_next = true;
};

} // namespace

class TestFileOps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rename_never_replaces_data()
    {
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        for (const bool fallback : {false, true}) {
            const char* how = fallback ? "link/checked" : "renameat2";
            QTest::addRow("%s: file over file", how) << fallback << u"a"_s << u"b"_s;
            QTest::addRow("%s: file over folder", how) << fallback << u"a"_s << u"b/"_s;
            QTest::addRow("%s: file over dangling link", how) << fallback << u"a"_s << u"b->nowhere"_s;
            // rename(2) would replace an empty folder with a folder.
            QTest::addRow("%s: folder over empty folder", how) << fallback << u"a/"_s << u"b/"_s;
            QTest::addRow("%s: folder over file", how) << fallback << u"a/"_s << u"b"_s;
        }
    }
    void rename_never_replaces()
    {
        QFETCH(bool, fallback);
        QFETCH(QString, source);
        QFETCH(QString, target);
        TempTree tree;
        create(tree, source);
        create(tree, target);
        const QStringList before = tree_listing(tree.path());
        const FileResult r = rename_with(fallback, tree.at(u"a"_s), tree.at(u"b"_s));
        QCOMPARE(r.error, EEXIST);
        QCOMPARE(tree_listing(tree.path()), before);
    }

    void rename_to_free_name_data()
    {
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QString>("source");
        for (const bool fallback : {false, true}) {
            const char* how = fallback ? "link/checked" : "renameat2";
            QTest::addRow("%s: file", how) << fallback << u"a"_s;
            QTest::addRow("%s: folder", how) << fallback << u"a/"_s;
            QTest::addRow("%s: link", how) << fallback << u"a->elsewhere"_s;
        }
    }
    void rename_to_free_name()
    {
        QFETCH(bool, fallback);
        QFETCH(QString, source);
        TempTree tree;
        create(tree, source);
        const auto before = stat_of(tree.at(u"a"_s));
        QVERIFY(rename_with(fallback, tree.at(u"a"_s), tree.at(u"b"_s)).ok());
        QCOMPARE(tree.names(), QStringList {u"b"_s});
        QCOMPARE(stat_of(tree.at(u"b"_s)).st_ino, before.st_ino);
    }

    void copy_keeps_content_mode_and_times()
    {
        TempTree tree;
        fill_sample_tree(tree, u"src"_s);
        SystemFileOps ops;
        QVERIFY(ops.copy_no_replace(tree.at(u"src/one.txt"_s), tree.at(u"copy.txt"_s)).ok());
        QCOMPARE(tree_listing(tree.path()).filter(u"copy"_s), QStringList {u"copy.txt=one"_s});
        const auto original = stat_of(tree.at(u"src/one.txt"_s));
        const auto copy = stat_of(tree.at(u"copy.txt"_s));
        QCOMPARE(copy.st_mode & 07777, 0640u);
        QCOMPARE(copy.st_mtim.tv_sec, original.st_mtim.tv_sec);
        QCOMPARE(copy.st_mtim.tv_nsec, original.st_mtim.tv_nsec);
        // A link is copied as a link.
        QVERIFY(ops.copy_no_replace(tree.at(u"src/link"_s), tree.at(u"link2"_s)).ok());
        QCOMPARE(QFileInfo(tree.at(u"link2"_s)).symLinkTarget(), tree.at(u"one.txt"_s));
    }

    void copy_refuses_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("error");
        QTest::newRow("existing file") << u"a"_s << u"b"_s << EEXIST;
        QTest::newRow("existing folder") << u"a"_s << u"b/"_s << EEXIST;
        QTest::newRow("folder source") << u"a/"_s << QString() << EISDIR;
    }
    void copy_refuses()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(int, error);
        TempTree tree;
        create(tree, source);
        if (!target.isEmpty())
            create(tree, target);
        const QStringList before = tree_listing(tree.path());
        SystemFileOps ops;
        QCOMPARE(ops.copy_no_replace(tree.at(u"a"_s), tree.at(u"b"_s)).error, error);
        QCOMPARE(tree_listing(tree.path()), before);
    }

    void failed_copy_leaves_nothing_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("copy") << false;
        QTest::newRow("move across volumes") << true;
    }
    void failed_copy_leaves_nothing()
    {
        QFETCH(bool, move);
        ScratchVolume small(64);
        if (!small.mounted())
            QSKIP(qPrintable(u"cannot mount a tmpfs: "_s + small.error));
        TempTree tree;
        tree.file(u"big/small.txt"_s, "small");
        tree.file(u"big/large.bin"_s, QByteArray(1 << 20, 'x'));
        const QStringList before = tree_listing(tree.path());
        SystemFileOps ops;
        const QString target = small.path() + u"/big"_s;
        const FileResult r = move ? ops.move_no_replace(tree.at(u"big"_s), target)
                                  : ops.copy_no_replace(tree.at(u"big/large.bin"_s), target);
        QCOMPARE(r.error, ENOSPC);
        QCOMPARE(tree_listing(tree.path()), before);
        QCOMPARE(QDir(small.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void move_across_volumes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("moved_file"); // where src/one.txt ends up, below the target
        QTest::addColumn<QStringList>("listing");
        QTest::newRow("file") << u"src/one.txt"_s << QString() << QStringList {u"moved=one"_s};
        QTest::newRow("folder tree") << u"src"_s << u"/one.txt"_s
                                     << QStringList {u"moved/"_s, u"moved/link->one.txt"_s,
                                            u"moved/one.txt=one"_s, u"moved/sub/"_s,
                                            u"moved/sub/two.txt=two"_s};
    }
    void move_across_volumes()
    {
        QFETCH(QString, entry);
        QFETCH(QString, moved_file);
        QFETCH(QStringList, listing);
        ScratchVolume other;
        if (!other.mounted())
            QSKIP(qPrintable(u"cannot mount a tmpfs: "_s + other.error));
        TempTree tree;
        fill_sample_tree(tree, u"src"_s);
        const auto before = stat_of(tree.at(u"src/one.txt"_s));
        const QString target = other.path() + u"/moved"_s;
        SystemFileOps ops;
        QVERIFY(ops.move_no_replace(tree.at(entry), target).ok());
        QVERIFY(!QFileInfo::exists(tree.at(entry)));
        QCOMPARE(tree_listing(other.path()), listing);
        const auto after = stat_of(target + moved_file);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(after.st_mode & 07777, 0640u);
    }

    // The source's folder does not let the user delete it: the copy goes
    // again and the file stays where it was.
    void move_across_volumes_keeps_source_it_cannot_delete()
    {
        ScratchVolume other;
        if (!other.mounted())
            QSKIP(qPrintable(u"cannot mount a tmpfs: "_s + other.error));
        TempTree tree;
        QFile::setPermissions(tree.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::ExeOther);
        const QString source = tree.file(u"kept.txt"_s, "kept");
        QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        const QString target = other.path() + u"/kept.txt"_s;
        const int code = run_as_nobody([&] {
            SystemFileOps ops;
            return ops.move_no_replace(source, target).error;
        });
        QCOMPARE(code, EACCES);
        QCOMPARE(tree_listing(tree.path()), QStringList {u"kept.txt=kept"_s});
        QVERIFY(!QFileInfo::exists(target));
    }

    // Part of the folder cannot be deleted after the copy: the complete copy
    // stays, so every file exists at least once.
    void folder_move_keeps_copy_when_source_stays_in_part()
    {
        ScratchVolume other;
        if (!other.mounted())
            QSKIP(qPrintable(u"cannot mount a tmpfs: "_s + other.error));
        TempTree tree;
        const auto open_to_all
            = [](const QString& path) { ::chmod(QFile::encodeName(path).constData(), 0777); };
        open_to_all(tree.path());
        tree.file(u"src/free.txt"_s, "free");
        tree.file(u"src/locked/held.txt"_s, "held");
        open_to_all(tree.at(u"src"_s));
        const QString source = tree.at(u"src"_s);
        const QString target = other.path() + u"/src"_s;
        const int code = run_as_nobody([&] {
            SystemFileOps ops;
            return ops.move_no_replace(source, target).error;
        });
        QCOMPARE(code, EACCES);
        QCOMPARE(tree_listing(target),
            (QStringList {u"free.txt=free"_s, u"locked/"_s, u"locked/held.txt=held"_s}));
        QVERIFY(tree_listing(source).contains(u"locked/held.txt=held"_s));
    }

    void differs_only_in_case_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("case_only");
        QTest::newRow("same") << u"/d/a.txt"_s << u"/d/a.txt"_s << false;
        QTest::newRow("ASCII letters") << u"/d/a.TXT"_s << u"/d/A.txt"_s << true;
        QTest::newRow("in the folder") << u"/D/a"_s << u"/d/a"_s << true;
        QTest::newRow("other letter") << u"/d/a.txt"_s << u"/d/b.txt"_s << false;
        QTest::newRow("symbols one bit apart") << u"@"_s << u"`"_s << false;
        QTest::newRow("longer") << u"a.txt"_s << u"A.txt.bak"_s << false;
        QTest::newRow("accented") << u"Ä.txt"_s << u"ä.txt"_s << true;
        QTest::newRow("lowered into two characters") << u"İx"_s << u"i\u0307x"_s << true;
        QTest::newRow("sharp s is no case") << u"straße"_s << u"STRASSE"_s << false;
    }
    void differs_only_in_case()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, case_only);
        QCOMPARE(quorlin::differs_only_in_case(a, b), case_only);
        QCOMPARE(quorlin::differs_only_in_case(b, a), case_only);
    }

    void case_only_rename_goes_back_when_second_step_fails()
    {
        TempTree tree;
        tree.file(u"a.txt"_s, "a");
        FailingSecondStep ops;
        const QString temp = free_temporary_name(ops, tree.at(u"a.txt"_s));
        QCOMPARE(rename_case_only(ops, tree.at(u"a.txt"_s), temp, tree.at(u"A.txt"_s)).error, EIO);
        QCOMPARE(tree_listing(tree.path()), QStringList {u"a.txt=a"_s});
    }

    void case_only_rename_avoids_taken_temporary_name()
    {
        TempTree tree;
        tree.file(u"a.txt"_s, "a");
        tree.file(u"a.txt.tmp_rename"_s, "someone else's");
        SystemFileOps ops;
        const QString temp = free_temporary_name(ops, tree.at(u"a.txt"_s));
        QCOMPARE(temp, tree.at(u"a.txt.tmp_rename1"_s));
        QVERIFY(rename_case_only(ops, tree.at(u"a.txt"_s), temp, tree.at(u"A.txt"_s)).ok());
        QCOMPARE(
            tree_listing(tree.path()), (QStringList {u"A.txt=a"_s, u"a.txt.tmp_rename=someone else's"_s}));
    }

    void make_path()
    {
        TempTree tree;
        tree.file(u"file"_s);
        SystemFileOps ops;
        QVERIFY(ops.make_path(tree.at(u"x/y/z"_s)).ok());
        QVERIFY(QFileInfo(tree.at(u"x/y/z"_s)).isDir());
        QVERIFY(ops.make_path(tree.at(u"x/y"_s)).ok());
        QCOMPARE(ops.make_path(tree.at(u"file/sub"_s)).error, ENOTDIR);
    }
};

QTEST_GUILESS_MAIN(TestFileOps)
#include "tst_file_ops.moc"
