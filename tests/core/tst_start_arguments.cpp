#include "core/base/start_arguments.h"
#include "support/temp_tree.h"

#include <QUrl>
#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestStartArguments : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folder_by_path_or_address();
    void other_arguments_are_ignored();
};

void TestStartArguments::folder_by_path_or_address()
{
    test::TempTree tree;
    const QString folder = tree.folder(u"相册 2024"_s);

    QCOMPARE(parse_start_arguments({folder}).folder, folder);
    QCOMPARE(parse_start_arguments({folder + u"/"_s}).folder, folder);
    const StartArguments by_url = parse_start_arguments({QUrl::fromLocalFile(folder).toString()});
    QCOMPARE(by_url.folder, folder);
    QVERIFY(by_url.ignored_messages.isEmpty());
}

void TestStartArguments::other_arguments_are_ignored()
{
    test::TempTree tree;
    const QString first = tree.folder(u"a"_s);
    const QString second = tree.folder(u"b"_s);
    const QString file = tree.file(u"c.txt"_s);

    const StartArguments args = parse_start_arguments(
        {u"--verbose"_s, file, tree.at(u"missing"_s), u"http://127.0.0.1/x"_s, first, second});
    QCOMPARE(args.folder, first);
    QCOMPARE(args.ignored_messages.size(), 5);
    QCOMPARE(args.ignored_messages.first(),
        u"quorlin: ignoring argument \"--verbose\": only one existing folder can be opened"_s);
    QVERIFY(args.ignored_messages.last().contains(second));

    QVERIFY(parse_start_arguments({}).folder.isEmpty());
}

QTEST_GUILESS_MAIN(TestStartArguments)
#include "tst_start_arguments.moc"
