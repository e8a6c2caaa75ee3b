#include "parallel_cases.h"
#include "updater_sandbox.h"

#include <QTest>

using namespace quorlin::test;

namespace {

enum class Obstacle {
    RunningProgram, // the target is an executable that is running
    LockedFile, // another process holds a lock on the target
    ReadOnlyFolder, // an unprivileged updater may not write into the folder
    CorruptPackage, // the package is not a zip archive
    NoPackage, // neither --zip nor --url
};

const QStringList UNPRIVILEGED = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
    QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"), QStringLiteral("--")};

// A copy of sleep in the installation folder, running: Linux refuses to
// write to it ("text file busy").
void start_busy_program(UpdaterSandbox& sandbox, QProcess& process)
{
    const QString path = sandbox.tree.at(QStringLiteral("app/busy"));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), path));
    process.start(path, {QStringLiteral("60")});
    QVERIFY(process.waitForStarted());
}

void stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

Q_DECLARE_METATYPE(Obstacle)

class TestUpdaterRetry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void five_failed_attempts_end_the_update_data();
    void five_failed_attempts_end_the_update();
    void attempt_after_a_released_file_starts_from_the_first_member();
};

void TestUpdaterRetry::five_failed_attempts_end_the_update_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("target"); // what stands in the way, relative to the tree
    QTest::addColumn<QString>("log_line"); // %1: the attempt
    QTest::addColumn<bool>("retry_status");

    QTest::newRow("running program") << Obstacle::RunningProgram << QStringLiteral("app/busy")
                                     << QStringLiteral("Permission error (attempt %1/5): {tree}/app/busy: ")
                                     << true;
    QTest::newRow("locked file") << Obstacle::LockedFile << QStringLiteral("app/data.db")
                                 << QStringLiteral(
                                        "Permission error (attempt %1/5): {tree}/app/data.db: locked")
                                 << true;
    QTest::newRow("read-only folder")
        << Obstacle::ReadOnlyFolder << QStringLiteral("app/new.txt")
        << QStringLiteral("Permission error (attempt %1/5): {tree}/app: ") << true;
    QTest::newRow("corrupt package") << Obstacle::CorruptPackage << QString()
                                     << QStringLiteral(
                                            "Error during installation (attempt %1/5): {tree}/update.zip: ")
                                     << false;
    QTest::newRow("no package") << Obstacle::NoPackage << QString()
                                << QStringLiteral(
                                       "Error during installation (attempt %1/5): No update package")
                                << false;
}

void TestUpdaterRetry::five_failed_attempts_end_the_update()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, target);
    QFETCH(QString, log_line);
    QFETCH(bool, retry_status);

    UpdaterSandbox sandbox;
    sandbox.add_main_program();
    QStringList arguments {QStringLiteral("--zip"), sandbox.package()};
    QStringList prefix;
    QProcess holder;
    QByteArray before;
    switch (obstacle) {
    case Obstacle::RunningProgram: start_busy_program(sandbox, holder); break;
    case Obstacle::LockedFile:
        sandbox.tree.file(target, "old");
        holder.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
                QStringLiteral("import fcntl, sys, time\nf = open(sys.argv[1], 'r+')\n"
                               "fcntl.lockf(f, fcntl.LOCK_EX)\nprint('locked', flush=True)\ntime.sleep(60)"),
                sandbox.tree.at(target)});
        QVERIFY(holder.waitForReadyRead());
        break;
    case Obstacle::ReadOnlyFolder:
        prefix = UNPRIVILEGED;
        QVERIFY(QFile::setPermissions(sandbox.tree.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(
            sandbox.tree.at(QStringLiteral("bin")), QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(
            sandbox.install, QFile::ReadOther | QFile::ExeOther | QFile::ReadOwner | QFile::ExeOwner));
        break;
    case Obstacle::CorruptPackage:
        sandbox.tree.file(QStringLiteral("update.zip"), "not a zip archive");
        break;
    case Obstacle::NoPackage:
        // A package left in TEMP by an earlier download is not this update's.
        arguments.clear();
        QVERIFY(write_zip(QDir(sandbox.temp).filePath(QStringLiteral("update_package.zip")),
            {{QStringLiteral("stale.txt"), "stale"}}));
        break;
    }
    if (obstacle != Obstacle::CorruptPackage && obstacle != Obstacle::NoPackage) {
        QVERIFY(write_zip(sandbox.package(), {{target.mid(4), "new"}}));
        before = read_file(sandbox.tree.at(target));
    }

    const UpdaterRun run = sandbox.run(arguments, prefix);
    stop(holder);

    QCOMPARE(run.exit_code, 0);
    QStringList statuses {QStringLiteral("status: 正在安装更新...")};
    for (int attempt = 1; attempt <= 5; ++attempt) {
        QVERIFY2(
            run.log.value(attempt - 1)
                .startsWith(
                    QString(log_line).replace(QStringLiteral("{tree}"), sandbox.tree.path()).arg(attempt)),
            qPrintable(run.log.value(attempt - 1)));
        if (retry_status)
            statuses.append(QStringLiteral("status: 正在重试 (%1/5)...").arg(attempt));
    }
    statuses << QStringLiteral("status: 安装失败：文件被占用") << QStringLiteral("finished: failure");
    QCOMPARE(run.log.size(), 5);
    QCOMPARE(run.statuses(), statuses);
    // Five pauses (two seconds after a refusal, one otherwise), then five seconds on screen;
    // the bound leaves room for clocks that disagree slightly between processes.
    const qint64 least = retry_status ? 14000 : 9000;
    QVERIFY2(run.elapsed_ms >= least, qPrintable(QString::number(run.elapsed_ms)));
    if (!target.isEmpty())
        QCOMPARE(read_file(sandbox.tree.at(target)), before);
    QCOMPARE(QFile::exists(sandbox.package()), obstacle != Obstacle::NoPackage);
    QVERIFY(!QFile::exists(sandbox.tree.at(QStringLiteral("app/stale.txt"))));
    QCOMPARE(sandbox.restarted_from(500), QString());
}

void TestUpdaterRetry::attempt_after_a_released_file_starts_from_the_first_member()
{
    UpdaterSandbox sandbox;
    sandbox.add_main_program();
    QProcess busy;
    start_busy_program(sandbox, busy);
    QVERIFY(write_zip(
        sandbox.package(), {{QStringLiteral("a.txt"), "new a"}, {QStringLiteral("busy"), "new busy"}}));

    QProcess updater;
    QElapsedTimer clock;
    clock.start();
    sandbox.start(updater, {QStringLiteral("--zip"), sandbox.package()});
    QTRY_VERIFY_WITH_TIMEOUT(!sandbox.log_messages().isEmpty(), 10000);
    stop(busy);
    const UpdaterRun run = sandbox.finish(updater, clock);

    QVERIFY2(run.log.value(0).startsWith(QStringLiteral("Permission error (attempt 1/5): ")),
        qPrintable(run.log.value(0)));
    QCOMPARE(
        run.log.mid(1), strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
    QCOMPARE(run.trace,
        strings({"progress: 10", "status: 正在安装更新...", "progress: 50", "progress: 70",
            "status: 正在重试 (1/5)...", "progress: 70", "progress: 90", "progress: 95",
            "status: 清理并重启...", "progress: 100", "finished: success"}));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/busy"))), QByteArray("new busy"));
    QCOMPARE(sandbox.restarted_from(), sandbox.install);
}

QUORLIN_PARALLEL_TEST_MAIN(TestUpdaterRetry)
#include "tst_updater_retry.moc"
