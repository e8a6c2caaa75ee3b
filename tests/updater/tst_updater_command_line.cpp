#include "updater_sandbox.h"

#include <QTest>

using namespace quorlin::test;

namespace {
// Every option, as a usage line shows it.
const char* const USAGE
    = "Usage: updater [-h] [--zip <zip>] [--url <url>] [--hash <hash>] --dir <dir> --exe <exe> [--pid <pid>]";
} // namespace

class TestUpdaterCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unusable_command_line_ends_before_anything_runs_data();
    void unusable_command_line_ends_before_anything_runs();
    void help_names_every_option();
};

void TestUpdaterCommandLine::unusable_command_line_ends_before_anything_runs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    const QString dir = QStringLiteral("--dir");
    const QString exe = QStringLiteral("--exe");
    const QString pid = QStringLiteral("--pid");
    QTest::newRow("nothing") << QStringList {} << QStringLiteral("--dir and --exe are required");
    QTest::newRow("no --exe") << QStringList {dir, QStringLiteral("/tmp")}
                              << QStringLiteral("--dir and --exe are required");
    QTest::newRow("no --dir") << QStringList {exe, QStringLiteral("quorlin")}
                              << QStringLiteral("--dir and --exe are required");
    QTest::newRow("empty --dir") << QStringList {dir, QString(), exe, QStringLiteral("quorlin")}
                                 << QStringLiteral("--dir and --exe are required");
    QTest::newRow("unknown option") << QStringList {dir, QStringLiteral("/tmp"), exe,
        QStringLiteral("quorlin"), QStringLiteral("--force")}
                                    << QStringLiteral("Unknown option 'force'");
    QTest::newRow("--pid not a number") << QStringList {dir, QStringLiteral("/tmp"), exe,
        QStringLiteral("quorlin"), pid, QStringLiteral("abc")}
                                        << QStringLiteral("'abc' is not an integer");
    QTest::newRow("--pid not whole") << QStringList {dir, QStringLiteral("/tmp"), exe,
        QStringLiteral("quorlin"), pid, QStringLiteral("12.5")}
                                     << QStringLiteral("'12.5' is not an integer");
    QTest::newRow("--pid without value") << QStringList {dir, QStringLiteral("/tmp"), exe,
        QStringLiteral("quorlin"), pid} << QStringLiteral("Missing value after '--pid'");
}

void TestUpdaterCommandLine::unusable_command_line_ends_before_anything_runs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    UpdaterSandbox sandbox;
    // No display at all: a window shown before the check would abort the program instead.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-such"));
    process.setProcessEnvironment(environment);
    process.start(sandbox.updater, arguments);
    QVERIFY(process.waitForFinished());

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.startsWith(QString::fromUtf8(USAGE) + u'\n'), qPrintable(err));
    QVERIFY2(err.contains(error), qPrintable(err));
    QVERIFY(!QFile::exists(sandbox.log_file()));
}

void TestUpdaterCommandLine::help_names_every_option()
{
    const ProcessResult result
        = run_program(built_program(QStringLiteral("updater")), {QStringLiteral("--help")});
    QCOMPARE(result.exit_code, 0);
    const QString help = QString::fromUtf8(result.out);
    QVERIFY2(help.startsWith(QString::fromUtf8(USAGE) + u'\n'), qPrintable(help));
    for (const char* expected : {"Independent Updater", "--zip <zip>    Path to local update zip file",
             "--url <url>    URL to download update package",
             "--hash <hash>  Expected SHA256 hash of the package", "--dir <dir>    Installation directory",
             "--exe <exe>    Main executable name to restart",
             "--pid <pid>    PID of the main process to wait for"}) {
        QVERIFY2(help.contains(QString::fromUtf8(expected)), expected);
    }
}

QTEST_GUILESS_MAIN(TestUpdaterCommandLine)
#include "tst_updater_command_line.moc"
