#include "core/fs/folder_walk.h"

#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/mount.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// Paths relative to `top`, in walking order, read `chunk` entries at a time.
QStringList walk(const QString& top, bool nested, std::size_t chunk)
{
    FolderWalk w(top, nested);
    std::vector<WalkedEntry> entries;
    while (w.read(entries, chunk)) { }
    QStringList paths;
    for (const WalkedEntry& e : entries)
        paths << QDir(top).relativeFilePath(e.path) + (e.is_folder ? u"/"_s : QString());
    return paths;
}

// A mount that is undone when the test ends.
struct Mount {
    QByteArray target;
    bool ok = false;
    Mount(const char* source, const QString& where, const char* type, unsigned long flags)
        : target(QFile::encodeName(where))
        , ok(mount(source, target.constData(), type, flags, nullptr) == 0)
    {
    }
    ~Mount()
    {
        if (ok)
            umount2(target.constData(), MNT_DETACH);
    }
};

} // namespace

class TestFolderWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reading_in_pieces_keeps_the_order_data();
    void reading_in_pieces_keeps_the_order();
    void entries_come_in_name_order_data();
    void entries_come_in_name_order();
    void stays_on_its_file_system_and_walks_each_folder_once();
    void pseudo_file_system_is_not_walked_into();
    void unreadable_start_reports_its_error();
};

void TestFolderWalk::reading_in_pieces_keeps_the_order_data()
{
    QTest::addColumn<std::size_t>("chunk");
    QTest::newRow("one at a time") << std::size_t(1);
    QTest::newRow("two at a time") << std::size_t(2);
    QTest::newRow("all at once") << std::size_t(1000);
}

void TestFolderWalk::reading_in_pieces_keeps_the_order()
{
    QFETCH(std::size_t, chunk);
    TempTree tree;
    tree.file(u"top.txt"_s);
    tree.file(u"photos/x.png"_s);
    tree.file(u"photos/deep/y.md"_s);
    // A loop back to the top: listed as a folder of the top, never walked into.
    QVERIFY(QFile::link(tree.path(), tree.at(u"loop"_s)));
    QVERIFY(QFile::link(tree.path(), tree.at(u"photos/back"_s)));

    // The top's folders after its files, each folder's entries in name order.
    QCOMPARE(walk(tree.path(), true, chunk),
        (QStringList {u"top.txt"_s, u"loop/"_s, u"photos/"_s, u"photos/x.png"_s, u"photos/deep/y.md"_s}));
    QCOMPARE(walk(tree.path(), false, chunk), (QStringList {u"photos/"_s, u"top.txt"_s}));
}

void TestFolderWalk::entries_come_in_name_order_data()
{
    QTest::addColumn<bool>("nested");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plain") << false
                           << QStringList {u"A.txt"_s, u"a.txt"_s, u"alpha/"_s, u"B.txt"_s, u"b.txt"_s,
                                  u"Beta/"_s, u"c.txt"_s, u"É.txt"_s, u"é.txt"_s};
    QTest::newRow("nested") << true
                            << QStringList {u"A.txt"_s, u"a.txt"_s, u"B.txt"_s, u"b.txt"_s, u"c.txt"_s,
                                   u"É.txt"_s, u"é.txt"_s, u"alpha/"_s, u"Beta/"_s, u"alpha/Y.txt"_s,
                                   u"alpha/z.txt"_s, u"Beta/m.txt"_s};
}

void TestFolderWalk::entries_come_in_name_order()
{
    QFETCH(bool, nested);
    QFETCH(QStringList, expected);
    TempTree tree;
    // Made in an order that the folder's own listing does not sort.
    for (const QString& name : {u"é.txt"_s, u"c.txt"_s, u"b.txt"_s, u"Beta/m.txt"_s, u"alpha/z.txt"_s,
             u"A.txt"_s, u"É.txt"_s, u"a.txt"_s, u"B.txt"_s, u"alpha/Y.txt"_s})
        tree.file(name);
    QCOMPARE(walk(tree.path(), nested, 2), expected);
}

void TestFolderWalk::stays_on_its_file_system_and_walks_each_folder_once()
{
    TempTree tree;
    tree.file(u"a.txt"_s);
    tree.file(u"sub/b.txt"_s);
    tree.file(u"sub/deep/c.txt"_s);
    tree.folder(u"ram"_s);
    tree.folder(u"bound"_s);
    const Mount ram("none", tree.at(u"ram"_s), "tmpfs", 0);
    if (!ram.ok)
        QSKIP("mounting needs root and a kernel that lets this process mount");
    QFile::copy(tree.at(u"a.txt"_s), tree.at(u"ram/elsewhere.txt"_s));
    QVERIFY(QFile::exists(tree.at(u"ram/elsewhere.txt"_s)));
    const Mount bound(
        QFile::encodeName(tree.at(u"sub"_s)).constData(), tree.at(u"bound"_s), nullptr, MS_BIND);
    QVERIFY(bound.ok);

    QStringList files;
    for (const QString& path : walk(tree.path(), true, 3)) {
        if (!path.endsWith(u'/'))
            files << path.section(u'/', -1);
    }
    files.sort();
    // The tmpfs is another file system; sub and bound are the same folder.
    QCOMPARE(files, (QStringList {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}));
}

void TestFolderWalk::pseudo_file_system_is_not_walked_into()
{
    if (!is_pseudo_file_system(u"/proc"_s))
        QSKIP("/proc is not mounted");
    FolderWalk w(u"/proc"_s, true);
    std::vector<WalkedEntry> entries;
    while (w.read(entries, 4096)) { }
    QVERIFY(!entries.empty());
    for (const WalkedEntry& e : entries)
        QCOMPARE(QFileInfo(e.path).path(), u"/proc"_s);
}

void TestFolderWalk::unreadable_start_reports_its_error()
{
    FolderWalk w(u"/nonexistent-folder-of-this-test"_s, true);
    std::vector<WalkedEntry> entries;
    QVERIFY(!w.read(entries, 10));
    QVERIFY(entries.empty());
    QCOMPARE(w.error(), ENOENT);
}

QTEST_GUILESS_MAIN(TestFolderWalk)
#include "tst_folder_walk.moc"
