#include "core/base/start_arguments.h"
#include "support/temp_tree.h"

#include <QUrl>
#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestStartArguments : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void one_folder_by_path_or_address();
    void several_entries_are_listed_exactly();
    void other_arguments_are_ignored();
};

void TestStartArguments::one_folder_by_path_or_address()
{
    test::TempTree tree;
    const QString folder = tree.folder(u"相册 2024"_s);

    QCOMPARE(parse_start_arguments({folder}).folder, folder);
    QCOMPARE(parse_start_arguments({folder + u"/"_s, folder}).folder, folder);
    const StartArguments by_url = parse_start_arguments({QUrl::fromLocalFile(folder).toString()});
    QCOMPARE(by_url.folder, folder);
    QVERIFY(by_url.entries.isEmpty());
    QVERIFY(by_url.ignored_messages.isEmpty());
}

// A file manager's selection: files and folders in the given order, each once,
// a single file too.
void TestStartArguments::several_entries_are_listed_exactly()
{
    test::TempTree tree;
    const QString first = tree.folder(u"a"_s);
    const QString second = tree.folder(u"b"_s);
    const QString file = tree.file(u"c d.txt"_s);

    const StartArguments args
        = parse_start_arguments({file, second, QUrl::fromLocalFile(first).toString(), second + u"/"_s});
    QVERIFY(args.folder.isEmpty());
    QCOMPARE(args.entries, (QStringList {file, second, first}));
    QVERIFY(args.ignored_messages.isEmpty());
    QCOMPARE(parse_start_arguments({file}).entries, QStringList {file});
}

void TestStartArguments::other_arguments_are_ignored()
{
    test::TempTree tree;
    const QString folder = tree.folder(u"a"_s);

    const StartArguments args
        = parse_start_arguments({u"--verbose"_s, tree.at(u"missing"_s), u"http://127.0.0.1/x"_s, folder});
    QCOMPARE(args.folder, folder);
    QCOMPARE(args.ignored_messages.size(), 3);
    QCOMPARE(args.ignored_messages.first(),
        u"quorlin: ignoring argument \"--verbose\": not an existing file or folder"_s);

    const StartArguments none = parse_start_arguments({});
    QVERIFY(none.folder.isEmpty());
    QVERIFY(none.entries.isEmpty());
}

QTEST_GUILESS_MAIN(TestStartArguments)
#include "tst_start_arguments.moc"
