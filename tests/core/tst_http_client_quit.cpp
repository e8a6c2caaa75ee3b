// Requests still running when the program ends. The program under test is
// this executable itself, run as a child with --child <case>.
#include "core/online/auth_manager.h"

#include "support/fake_account_service.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// The child: starts a login whose token query the service never finishes,
// then ends, by quitting the event loop (leaving the poller running) or by
// dropping the manager only.
int run_child(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString how = arguments.value(2);
    QTemporaryDir home;
    AuthManager::Options options;
    options.service
        = ServiceConfig {arguments.value(3), HttpOptions {std::chrono::seconds(30), arguments.value(4)}};
    options.signing_key = FakeAccountService::SIGNING_KEY;
    options.storage_dir = home.path();
    options.open_browser = [](const QUrl&, QString*) { return true; };
    auto manager = std::make_unique<AuthManager>(options);
    // The parent writes one byte once the service has the first token query,
    // so the poller is inside it however loaded the machine is.
    std::atomic<bool> inside_query {false};
    std::thread wait_for_parent([&] {
        char byte = 0;
        (void)!::read(STDIN_FILENO, &byte, 1);
        inside_query = true;
    });
    std::thread([&] { manager->start_login_flow([](auto&&...) {}, [](auto&&...) {}); }).join();
    const bool started = QTest::qWaitFor([&] { return inside_query.load(); }, 20000);
    wait_for_parent.join();
    if (!started)
        return 3;
    if (how == u"quit"_s) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        QCoreApplication::exec();
        // Left running, as a poller nobody waits for is. Its query was aborted
        // on quit; give the detached thread a moment to report that before
        // the process ends (without the abort it would still be receiving).
        manager.release();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return 0;
    }
    manager.reset();
    return 0;
}

} // namespace

class TestHttpClientQuit : public QObject {
    Q_OBJECT

private:
    FakeAccountService service;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(service.isValid(), qPrintable(service.error()));
        // An answer that keeps trickling in, so the transfer is busy while the program ends.
        HttpResponse trickle = HttpResponse::json(QByteArray(1 << 20, ' '));
        trickle.chunked = true;
        trickle.chunk_size = 64;
        trickle.chunk_interval_ms = 1;
        service.server.route("POST", u"/user/desktop_get_token"_s, trickle);
    }

    void ending_during_a_login_poll_exits_cleanly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("application quits") << u"quit"_s;
        QTest::newRow("manager destroyed") << u"drop"_s;
    }
    void ending_during_a_login_poll_exits_cleanly()
    {
        QFETCH(QString, how);
        // A crash at exit depends on timing: several runs.
        for (int run = 0; run < 5; ++run) {
            service.server.clear_requests();
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                {u"--child"_s, how, service.server.url().toString(), service.ca.ca_file()});
            QVERIFY(QTest::qWaitFor(
                [&] { return !service.server.requests_to(u"/user/desktop_get_token"_s).isEmpty(); }, 15000));
            child.write("g");
            child.closeWriteChannel();
            QVERIFY(child.waitForFinished(15000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            // The token query was ended before the program was, not cut off by its end.
            QVERIFY2(QString::fromUtf8(child.readAllStandardError()).contains(u"获取Token失败: 请求已取消"_s),
                "token query still running at exit");
            QVERIFY(!service.server.requests_to(u"/user/desktop_get_token"_s).isEmpty());
        }
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return run_child(argc, argv);
    QCoreApplication app(argc, argv);
    TestHttpClientQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_http_client_quit.moc"
