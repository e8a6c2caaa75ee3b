#include "core/fs/folder_listing.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

class TestFolderListing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void measure_folder_size();
    void plain_listing_kinds();
};

void TestFolderListing::measure_folder_size()
{
    TempTree tree;
    tree.file(u"a/one"_s, "1");
    tree.file(u"a/deep/two"_s, "22");
    // A name that is not UTF-8 still counts: the walk works on the raw bytes.
    const QByteArray raw = QFile::encodeName(tree.at(u"a/deep"_s)) + "/\xfe\xff";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "4444", 4), 4);
    ::close(fd);
    // A link back up is not walked into; a link to a file counts that file.
    QVERIFY(QFile::link(tree.at(u"a"_s), tree.at(u"a/deep/up"_s)));
    QVERIFY(QFile::link(tree.at(u"a/one"_s), tree.at(u"a/deep/again"_s)));

    std::atomic<bool> running {true};
    QCOMPARE(quorlin::measure_folder_size(tree.at(u"a"_s), 100, running), qint64(8));
    QCOMPARE(quorlin::measure_folder_size(tree.at(u"a"_s), 7, running), qint64(-2));
    QCOMPARE(quorlin::measure_folder_size(tree.at(u"missing"_s), 100, running), qint64(-1));
    running = false;
    QCOMPARE(quorlin::measure_folder_size(tree.at(u"a"_s), 100, running), qint64(0));
    ::unlink(raw.constData());
}

void TestFolderListing::plain_listing_kinds()
{
    TempTree tree;
    tree.file(u"f.txt"_s, "abc");
    tree.folder(u"d"_s);
    QVERIFY(QFile::link(tree.at(u"f.txt"_s), tree.at(u"link"_s)));
    QVERIFY(::mkfifo(QFile::encodeName(tree.at(u"pipe"_s)).constData(), 0644) == 0);

    const FolderListing listing = list_folder(tree.path());
    QCOMPARE(listing.error, 0);
    QMap<QString, EntryKind> kinds;
    for (const ListedEntry& e : listing.entries)
        kinds.insert(e.name, e.kind);
    QCOMPARE(kinds.value(u"f.txt"_s), EntryKind::File);
    QCOMPARE(kinds.value(u"d"_s), EntryKind::Folder);
    QCOMPARE(kinds.value(u"link"_s), EntryKind::Other);
    QCOMPARE(kinds.value(u"pipe"_s), EntryKind::Other);
    for (const ListedEntry& e : listing.entries) {
        if (e.name == u"f.txt"_s)
            QCOMPARE(e.status.size, qint64(3));
    }
}

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_file_types_listing.moc"
