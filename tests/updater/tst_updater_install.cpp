#include "parallel_cases.h"
#include "updater_sandbox.h"

#include <QRandomGenerator>
#include <QTest>

#include <unistd.h>

using namespace quorlin::test;

class TestUpdaterInstall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installs_over_the_folder_and_restarts_in_it();
    void english_status_leaves_the_log_as_it_is();
    void member_names_never_leave_the_folder();
    void updater_never_replaces_itself();
    void empty_archive_goes_straight_to_restart();
    void members_become_regular_files_even_over_links();
    void unusable_member_fails_every_attempt_data();
    void unusable_member_fails_every_attempt();
    void links_on_a_member_path_are_never_followed_data();
    void links_on_a_member_path_are_never_followed();
    void restart_failures_end_after_five_seconds_data();
    void restart_failures_end_after_five_seconds();
};

void TestUpdaterInstall::installs_over_the_folder_and_restarts_in_it()
{
    UpdaterSandbox sandbox;
    sandbox.tree.file(QStringLiteral("app/config.ini"), "old");
    sandbox.tree.file(QStringLiteral("app/user.dat"), "mine");
    QVERIFY(write_zip(sandbox.package(),
        {{QStringLiteral("quorlin"), MAIN_PROGRAM, 0100755}, {QStringLiteral("lib/"), {}, 040755},
            {QStringLiteral("docs/readme.txt"), "v2"}, {QStringLiteral("config.ini"), "new"}}));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.trace,
        strings({"progress: 10", "status: 正在安装更新...", "progress: 50", "progress: 60", "progress: 70",
            "progress: 80", "progress: 90", "progress: 95", "status: 清理并重启...", "progress: 100",
            "finished: success"}));
    QCOMPARE(run.log, strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
    const QString raw_log = QString::fromUtf8(read_file(sandbox.log_file()));
    QVERIFY2(QRegularExpression(QStringLiteral(R"(\A(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d - [^\n]+\n){3}\z)"))
                 .match(raw_log)
                 .hasMatch(),
        qPrintable(raw_log));

    QCOMPARE(sandbox.restarted_from(), sandbox.install);
    QCOMPARE(listing(sandbox.install),
        strings(
            {"config.ini", "docs/", "docs/readme.txt", "lib/", "quorlin", "restarted_from.txt", "user.dat"}));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/config.ini"))), QByteArray("new"));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/user.dat"))), QByteArray("mine"));
    QVERIFY(QFileInfo(sandbox.tree.at(QStringLiteral("app/quorlin"))).isExecutable());
    QVERIFY(!QFile::exists(sandbox.package()));
    // The window stays one second after success, not the five of a failure.
    QVERIFY2(run.elapsed_ms >= 900 && run.elapsed_ms < 4500, qPrintable(QString::number(run.elapsed_ms)));
}

void TestUpdaterInstall::english_status_leaves_the_log_as_it_is()
{
    UpdaterSandbox sandbox;
    QVERIFY(write_zip(sandbox.package(), {{QStringLiteral("quorlin"), MAIN_PROGRAM, 0100755}}));
    sandbox.extra_environment.insert(QStringLiteral("QUORLIN_LANG"), QStringLiteral("en"));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.trace,
        strings({"progress: 10", "status: Installing the update...", "progress: 50", "progress: 90",
            "progress: 95", "status: Cleaning up and restarting...", "progress: 100", "finished: success"}));
    QCOMPARE(run.log, strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
}

void TestUpdaterInstall::member_names_never_leave_the_folder()
{
    UpdaterSandbox sandbox;
    sandbox.add_main_program();
    QVERIFY(write_zip(sandbox.package(),
        {{QStringLiteral("../escaped.txt"), "1"}, {QStringLiteral("a/../../b.txt"), "2"},
            {QStringLiteral("/abs/c.txt"), "3"}, {QStringLiteral("C:\\win\\d.txt"), "4"},
            {QStringLiteral("d:e.txt"), "5"}, {QStringLiteral("\\\\server\\share\\f.txt"), "6"},
            {QStringLiteral("//server/share/g.txt"), "7"}, {QStringLiteral("back\\slash\\h.txt"), "8"},
            {QStringLiteral("./dot/./i.txt"), "9"}, {QStringLiteral("what?<is>|this*\".txt"), "10"},
            {QStringLiteral("trailing.../j.txt."), "11"}, {QStringLiteral("...\\..\\k.txt"), "12"},
            {QStringLiteral("x:y/z.txt"), "13"}, {QStringLiteral("dup.txt"), "first"},
            {QStringLiteral("dup.txt"), "second"}}));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(run.log, strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
    QCOMPARE(sandbox.restarted_from(), sandbox.install);
    QCOMPARE(listing(sandbox.tree.path()),
        strings({"app/", "app/a/", "app/a/b.txt", "app/abs/", "app/abs/c.txt", "app/back/", "app/back/slash/",
            "app/back/slash/h.txt", "app/dot/", "app/dot/i.txt", "app/dup.txt", "app/e.txt",
            "app/escaped.txt", "app/f.txt", "app/g.txt", "app/k.txt", "app/quorlin", "app/restarted_from.txt",
            "app/trailing/", "app/trailing/j.txt", "app/what__is__this__.txt", "app/win/", "app/win/d.txt",
            "app/y/", "app/y/z.txt", "bin/", "bin/updater", "bin/updater_log.txt", "temp/"}));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/escaped.txt"))), QByteArray("1"));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/y/z.txt"))), QByteArray("13"));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/dup.txt"))), QByteArray("second"));
}

void TestUpdaterInstall::updater_never_replaces_itself()
{
    UpdaterSandbox sandbox;
    sandbox.set_updater_folder(QStringLiteral("app"));
    sandbox.add_main_program();
    QVERIFY(write_zip(sandbox.package(),
        {{QStringLiteral("updater.exe"), "new updater"}, {QStringLiteral("SUB/UPDATER.EXE"), "new updater"},
            {QStringLiteral("tools/old-Updater.exe.bak"), "old copy"},
            {QStringLiteral("updater"), "new updater"}, {QStringLiteral("bin\\Updater"), "new updater"},
            {QStringLiteral("keep.txt"), "kept"}}));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(run.exit_code, 0);
    QCOMPARE(sandbox.restarted_from(), sandbox.install);
    QCOMPARE(listing(sandbox.install),
        strings({"keep.txt", "quorlin", "restarted_from.txt", "updater", "updater_log.txt"}));
    QCOMPARE(read_file(sandbox.updater), read_file(built_program(QStringLiteral("updater"))));
}

void TestUpdaterInstall::empty_archive_goes_straight_to_restart()
{
    UpdaterSandbox sandbox;
    sandbox.add_main_program();
    QVERIFY(write_zip(sandbox.package(), {}));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(run.trace,
        strings({"progress: 10", "status: 正在安装更新...", "progress: 50", "progress: 95",
            "status: 清理并重启...", "progress: 100", "finished: success"}));
    QCOMPARE(sandbox.restarted_from(), sandbox.install);
}

void TestUpdaterInstall::members_become_regular_files_even_over_links()
{
    UpdaterSandbox sandbox;
    sandbox.add_main_program();
    const QString outside = sandbox.tree.file(QStringLiteral("outside.txt"), "outside");
    QVERIFY(QFile::link(outside, sandbox.tree.at(QStringLiteral("app/config"))));
    const QString shared = sandbox.tree.file(QStringLiteral("shared.txt"), "shared");
    QCOMPARE(::link(QFile::encodeName(shared).constData(),
                 QFile::encodeName(sandbox.tree.at(QStringLiteral("app/hard"))).constData()),
        0);
    QVERIFY(write_zip(sandbox.package(),
        {{QStringLiteral("config"), "new"}, {QStringLiteral("hard"), "new"},
            {QStringLiteral("link"), "/etc/hostname", 0120777}}));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(run.log, strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
    for (const char* name : {"app/config", "app/hard", "app/link"}) {
        const QFileInfo info(sandbox.tree.at(QString::fromLatin1(name)));
        QVERIFY2(info.isFile() && !info.isSymLink(), name);
    }
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/config"))), QByteArray("new"));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/link"))), QByteArray("/etc/hostname"));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/hard"))), QByteArray("new"));
    QCOMPARE(read_file(outside), QByteArray("outside"));
    QCOMPARE(read_file(shared), QByteArray("shared"));
}

void TestUpdaterInstall::unusable_member_fails_every_attempt_data()
{
    QTest::addColumn<QString>("member"); // the archive's second member; "data" is corrupted
    QTest::addColumn<QString>("error"); // the end of each attempt's log line
    QTest::addColumn<QStringList>("left"); // the installation folder afterwards

    QTest::newRow("data that fails its check")
        << QStringLiteral("data") << QStringLiteral("app/data: CRC error")
        << strings({"data", "first.txt", "quorlin"});
    QTest::newRow("name too long") << QStringLiteral("n").repeated(
        300) << QStringLiteral("app/%1: File name too long").arg(QStringLiteral("n").repeated(300))
                                   << strings({"data", "first.txt", "quorlin"});
    QTest::newRow("file where a folder is needed")
        << QStringLiteral("data/inner.txt") << QStringLiteral("app/data: a file is in the way of this folder")
        << strings({"data", "first.txt", "quorlin"});
    QTest::newRow("folder where a file is needed")
        << QStringLiteral("first.txt/") << QStringLiteral("app/first.txt: Is a directory")
        << strings({"data", "first.txt/", "quorlin"});
}

// The blob of random bytes is stored verbatim by the compressor, so that
// changing it in the archive breaks the member's checksum.
void TestUpdaterInstall::unusable_member_fails_every_attempt()
{
    QFETCH(QString, member);
    QFETCH(QString, error);
    QFETCH(QStringList, left);

    UpdaterSandbox sandbox;
    sandbox.add_main_program();
    sandbox.tree.file(QStringLiteral("app/data"), "old");
    QByteArray blob(64 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(blob.data()), blob.size() / 4);
    const bool corrupt = member == QStringLiteral("data");
    QList<ZipMember> members {{QStringLiteral("first.txt"), "first"}, {member, blob}};
    if (member.endsWith(u'/'))
        members.swapItemsAt(0, 1); // the folder first, then the file that cannot replace it
    QVERIFY(write_zip(sandbox.package(), members));
    if (corrupt) {
        QByteArray archive = read_file(sandbox.package());
        const qsizetype at = archive.indexOf(blob.mid(20000, 32));
        QVERIFY(at > 0);
        archive[at] = static_cast<char>(archive.at(at) ^ 0xff);
        QFile file(sandbox.package());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size());
    }

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(run.log.size(), 5);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const QString expected = QStringLiteral("Error during installation (attempt %1/5): %2/")
                                     .arg(attempt)
                                     .arg(sandbox.tree.path())
            + error;
        QCOMPARE(run.log.at(attempt - 1), expected);
    }
    QCOMPARE(run.statuses().mid(1), strings({"status: 安装失败：文件被占用", "finished: failure"}));
    // Nothing half-written, no temporary file left behind.
    QCOMPARE(listing(sandbox.install), left);
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/data"))), QByteArray("old"));
    QVERIFY(QFile::exists(sandbox.package()));
}

void TestUpdaterInstall::links_on_a_member_path_are_never_followed_data()
{
    QTest::addColumn<QString>("link"); // inside the installation folder, to a folder outside
    QTest::addColumn<QString>("member");

    QTest::newRow("file below a linked folder") << QStringLiteral("lib") << QStringLiteral("lib/evil.txt");
    QTest::newRow("linked folder deeper down")
        << QStringLiteral("a/b") << QStringLiteral("a\\b\\c\\evil.txt");
    QTest::newRow("directory entry below a linked folder")
        << QStringLiteral("lib") << QStringLiteral("lib/sub/");
}

void TestUpdaterInstall::links_on_a_member_path_are_never_followed()
{
    QFETCH(QString, link);
    QFETCH(QString, member);

    UpdaterSandbox sandbox;
    sandbox.add_main_program();
    const QString outside = sandbox.tree.folder(QStringLiteral("outside"));
    sandbox.tree.folder(QStringLiteral("app/a"));
    QVERIFY(QFile::link(outside, sandbox.tree.at(QStringLiteral("app/") + link)));
    QVERIFY(write_zip(sandbox.package(), {{member, "evil"}}));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(listing(outside), QStringList {});
    QCOMPARE(run.log.size(), 5);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const QString expected = QStringLiteral("Error during installation (attempt %1/5): %2/app/%3: ")
                                     .arg(attempt)
                                     .arg(sandbox.tree.path(), link);
        QVERIFY2(run.log.at(attempt - 1).startsWith(expected), qPrintable(run.log.at(attempt - 1)));
    }
    QCOMPARE(run.statuses().mid(1), strings({"status: 安装失败：文件被占用", "finished: failure"}));
    QVERIFY(QFileInfo(sandbox.tree.at(QStringLiteral("app/") + link)).isSymLink());
    QCOMPARE(sandbox.restarted_from(500), QString());
}

void TestUpdaterInstall::restart_failures_end_after_five_seconds_data()
{
    QTest::addColumn<bool>("main_program_present");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("log_line");

    QTest::newRow("missing") << false << QStringLiteral("status: 未找到主程序")
                             << QStringLiteral("Executable not found: {app}/quorlin");
    QTest::newRow("not executable") << true << QStringLiteral("status: 启动失败，请手动打开程序")
                                    << QStringLiteral("Failed to restart application: ");
}

void TestUpdaterInstall::restart_failures_end_after_five_seconds()
{
    QFETCH(bool, main_program_present);
    QFETCH(QString, status);
    QFETCH(QString, log_line);

    UpdaterSandbox sandbox;
    if (main_program_present)
        sandbox.tree.file(QStringLiteral("app/quorlin"), MAIN_PROGRAM);
    QVERIFY(write_zip(sandbox.package(), {{QStringLiteral("data.txt"), "v2"}}));

    const UpdaterRun run = sandbox.run({QStringLiteral("--zip"), sandbox.package()});

    QCOMPARE(run.exit_code, 0);
    QStringList statuses = strings({"status: 正在安装更新...", "status: 清理并重启...", "finished: failure"});
    statuses.insert(2, status);
    QCOMPARE(run.statuses(), statuses);
    QCOMPARE(run.log.size(), 3);
    QCOMPARE(run.log.mid(0, 2), strings({"Extraction successful", "Cleaned up zip file"}));
    QVERIFY2(run.log.last().startsWith(QString(log_line).replace(QStringLiteral("{app}"), sandbox.install)),
        qPrintable(run.log.last()));
    QVERIFY(!run.progress().contains(100));
    QVERIFY2(run.elapsed_ms >= 4500, qPrintable(QString::number(run.elapsed_ms)));
    QCOMPARE(sandbox.restarted_from(500), QString());
}

QUORLIN_PARALLEL_TEST_MAIN(TestUpdaterInstall)
#include "tst_updater_install.moc"
