#include "parallel_cases.h"
#include "updater_sandbox.h"

#include <QTest>

using namespace quorlin::test;

class TestUpdaterWait : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothing_to_wait_for_data();
    void nothing_to_wait_for();
    void waits_for_the_main_program_before_installing();
    void main_program_that_does_not_end_is_killed();
    void never_waits_for_or_kills_itself();
    void never_kills_a_newcomer_under_a_reused_id();
};

namespace {

struct Installation {
    UpdaterSandbox sandbox;
    Installation()
    {
        sandbox.add_main_program();
        sandbox.tree.file(QStringLiteral("app/app.txt"), "old");
        static_cast<void>(write_zip(sandbox.package(), {{QStringLiteral("app.txt"), "new"}}));
    }
    QStringList arguments(const QString& pid) const
    {
        return {QStringLiteral("--zip"), sandbox.package(), QStringLiteral("--pid"), pid};
    }
};

} // namespace

void TestUpdaterWait::nothing_to_wait_for_data()
{
    QTest::addColumn<QString>("pid"); // "ended": a process that has already ended
    QTest::addColumn<QStringList>("first_steps");

    QTest::newRow("ended") << QStringLiteral("ended")
                           << strings({"status: 正在关闭主程序...", "progress: 5", "progress: 10"});
    QTest::newRow("zero") << QStringLiteral("0") << strings({"progress: 10", "status: 正在安装更新..."});
    QTest::newRow("negative") << QStringLiteral("-1")
                              << strings({"status: 正在关闭主程序...", "progress: 5", "progress: 10"});
    // Would wrap into pid 1 as a pid_t.
    QTest::newRow("beyond a process id") << QStringLiteral(
        "4294967297") << strings({"status: 正在关闭主程序...", "progress: 5", "progress: 10"});
}

void TestUpdaterWait::nothing_to_wait_for()
{
    QFETCH(QString, pid);
    QFETCH(QStringList, first_steps);

    Installation installation;
    if (pid == QStringLiteral("ended")) {
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        pid = QString::number(ended.processId());
        QVERIFY(ended.waitForFinished());
    }
    const UpdaterRun run = installation.sandbox.run(installation.arguments(pid));

    QCOMPARE(run.trace.mid(0, first_steps.size()), first_steps);
    QCOMPARE(run.log, strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
    QCOMPARE(read_file(installation.sandbox.tree.at(QStringLiteral("app/app.txt"))), QByteArray("new"));
}

void TestUpdaterWait::waits_for_the_main_program_before_installing()
{
    Installation installation;
    // The stand-in for the main program notes what it still sees of its folder as it ends.
    QProcess main_program;
    main_program.start(QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 1.5; cat \"$1\" > \"$2\""), QStringLiteral("sh"),
            installation.sandbox.tree.at(QStringLiteral("app/app.txt")),
            installation.sandbox.tree.at(QStringLiteral("seen.txt"))});
    QVERIFY(main_program.waitForStarted());

    const UpdaterRun run
        = installation.sandbox.run(installation.arguments(QString::number(main_program.processId())));
    QVERIFY(main_program.waitForFinished());

    QCOMPARE(main_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(read_file(installation.sandbox.tree.at(QStringLiteral("seen.txt"))), QByteArray("old"));
    QCOMPARE(read_file(installation.sandbox.tree.at(QStringLiteral("app/app.txt"))), QByteArray("new"));
    QCOMPARE(run.log, strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
    QCOMPARE(installation.sandbox.restarted_from(), installation.sandbox.install);
}

void TestUpdaterWait::main_program_that_does_not_end_is_killed()
{
    Installation installation;
    QProcess main_program;
    main_program.start(QStringLiteral("sleep"), {QStringLiteral("120")});
    QVERIFY(main_program.waitForStarted());
    const QString pid = QString::number(main_program.processId());

    const UpdaterRun run = installation.sandbox.run(installation.arguments(pid));
    QVERIFY(main_program.waitForFinished(1000));

    QCOMPARE(main_program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(run.log,
        (QStringList {QStringLiteral("Process %1 did not exit. Killing it.").arg(pid),
            QStringLiteral("Attempting to kill process %1").arg(pid),
            QStringLiteral("Process %1 terminated").arg(pid), QStringLiteral("Extraction successful"),
            QStringLiteral("Cleaned up zip file"), QStringLiteral("Application restarted")}));
    QCOMPARE(run.trace.mid(0, 3), strings({"status: 正在关闭主程序...", "progress: 5", "progress: 10"}));
    QCOMPARE(read_file(installation.sandbox.tree.at(QStringLiteral("app/app.txt"))), QByteArray("new"));
    // Ten seconds of waiting, one after the kill, one on screen after success.
    QVERIFY2(run.elapsed_ms >= 11000, qPrintable(QString::number(run.elapsed_ms)));
}

void TestUpdaterWait::never_waits_for_or_kills_itself()
{
    Installation installation;
    // The shell hands its own id on to the updater it becomes.
    const QStringList as_own_pid {
        QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" --pid $$")};
    const UpdaterRun run
        = installation.sandbox.run({QStringLiteral("--zip"), installation.sandbox.package()}, as_own_pid);

    QCOMPARE(run.exit_code, 0);
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^Process \d+ is this updater; nothing to wait for$)"))
                 .match(run.log.value(0))
                 .hasMatch(),
        qPrintable(run.log.join(u'\n')));
    QCOMPARE(
        run.log.mid(1), strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
    QCOMPARE(run.trace.mid(0, 3), strings({"status: 正在关闭主程序...", "progress: 5", "progress: 10"}));
}

// In a process-id namespace of its own the id of an ended main program can be
// handed to a newcomer on purpose, just after the updater began to wait.
void TestUpdaterWait::never_kills_a_newcomer_under_a_reused_id()
{
    const QStringList own_namespace {QStringLiteral("unshare"), QStringLiteral("--pid"),
        QStringLiteral("--fork"), QStringLiteral("--mount-proc")};
    if (run_program(own_namespace.constFirst(), own_namespace.mid(1) + QStringList {QStringLiteral("true")})
            .exit_code
        != 0)
        QSKIP("no process-id namespace can be made here");

    Installation installation;
    const QString script = QStringLiteral(R"(sleep 1 & main=$!
"$@" --zip "$PACKAGE" --pid $main & updater=$!
wait $main
echo $((main - 1)) > /proc/sys/kernel/ns_last_pid
sleep 60 & newcomer=$!
wait $updater
[ $newcomer = $main ] && kill -0 $newcomer && echo "newcomer: alive")");
    installation.sandbox.extra_environment.insert(QStringLiteral("PACKAGE"), installation.sandbox.package());
    const UpdaterRun run = installation.sandbox.run({},
        own_namespace
            + QStringList {QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")});

    QCOMPARE(run.log, strings({"Extraction successful", "Cleaned up zip file", "Application restarted"}));
    QCOMPARE(run.trace.constLast(), QStringLiteral("newcomer: alive"));
}

QUORLIN_PARALLEL_TEST_MAIN(TestUpdaterWait)
#include "tst_updater_wait.moc"
