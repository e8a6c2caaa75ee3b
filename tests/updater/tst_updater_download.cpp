#include "parallel_cases.h"
#include "updater_sandbox.h"

#include "support/fake_http_server.h"
#include "support/test_ca.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

#include <unistd.h>

using namespace quorlin::test;

namespace {

enum class Delivery {
    WithLength, // Content-Length, the body at once
    Chunked, // no Content-Length, the body in slow chunks
    UntilClose, // no Content-Length, the body ends with the connection
    UpperCaseHash, // the hash given in capitals
    Redirected, // the address answers with a redirect to the package
    TrustedTls, // https, certificate from the authority named by QUORLIN_EXTRA_CA
};

enum class Fault {
    WrongHash,
    ErrorPage, // a 404 page where the package should be
    NoHash,
    Refused, // nothing listens on the port
    UntrustedTls,
    UnwritableTarget,
    TooSlow, // a body that trickles in past the download's deadline
};

struct Package {
    QByteArray bytes;
    QString sha256;
};

// A package large enough to arrive in many pieces.
Package make_package(const TempTree& tree)
{
    QByteArray blob(256 * 1024, Qt::Uninitialized);
    QRandomGenerator random(42);
    random.fillRange(reinterpret_cast<quint32*>(blob.data()), blob.size() / 4);
    const QString path = tree.at(QStringLiteral("built.zip"));
    if (!write_zip(path, {{QStringLiteral("app.txt"), "new"}, {QStringLiteral("blob.bin"), blob}}))
        return {};
    const QByteArray bytes = read_file(path);
    return {bytes, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())};
}

struct DownloadInstallation {
    UpdaterSandbox sandbox;
    FakeHttpServer server;
    TestCa ca;

    DownloadInstallation()
    {
        sandbox.add_main_program();
        sandbox.tree.file(QStringLiteral("app/app.txt"), "old");
    }
    QString url(const QString& path) const { return server.url(path).toString(); }
};

// The progress values sent between the start of the download and the installation.
QList<int> download_progress(const UpdaterRun& run)
{
    const qsizetype start = run.trace.indexOf(QStringLiteral("status: 正在下载更新包..."));
    const qsizetype end = run.trace.indexOf(QStringLiteral("status: 正在安装更新..."));
    UpdaterRun part;
    part.trace = run.trace.mid(start + 1, end - start - 1);
    return part.progress();
}

} // namespace

Q_DECLARE_METATYPE(Delivery)
Q_DECLARE_METATYPE(Fault)

class TestUpdaterDownload : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void downloaded_package_is_checked_and_installed_data();
    void downloaded_package_is_checked_and_installed();
    void download_replaces_a_link_at_its_target_data();
    void download_replaces_a_link_at_its_target();
    void failed_download_installs_nothing_data();
    void failed_download_installs_nothing();
    void write_failure_tells_why_and_leaves_nothing_data();
    void write_failure_tells_why_and_leaves_nothing();
};

void TestUpdaterDownload::downloaded_package_is_checked_and_installed_data()
{
    QTest::addColumn<Delivery>("delivery");
    QTest::newRow("with Content-Length") << Delivery::WithLength;
    QTest::newRow("chunked") << Delivery::Chunked;
    QTest::newRow("until the connection closes") << Delivery::UntilClose;
    QTest::newRow("upper-case hash") << Delivery::UpperCaseHash;
    QTest::newRow("redirected") << Delivery::Redirected;
    QTest::newRow("https with an extra authority") << Delivery::TrustedTls;
}

void TestUpdaterDownload::downloaded_package_is_checked_and_installed()
{
    QFETCH(Delivery, delivery);

    DownloadInstallation installation;
    const Package package = make_package(installation.sandbox.tree);
    QVERIFY(!package.bytes.isEmpty());
    HttpResponse response = HttpResponse::text(package.bytes, "application/zip");
    QString hash = package.sha256;
    QString path = QStringLiteral("/update.zip");
    switch (delivery) {
    case Delivery::WithLength: break;
    case Delivery::Chunked:
        response.chunked = true;
        response.chunk_size = 32 * 1024;
        response.chunk_interval_ms = 20;
        break;
    case Delivery::UntilClose: response.omit_content_length = true; break;
    case Delivery::UpperCaseHash: hash = hash.toUpper(); break;
    case Delivery::Redirected:
        installation.server.route(
            "GET", QStringLiteral("/old.zip"), HttpResponse::redirect(QStringLiteral("/update.zip")));
        path = QStringLiteral("/old.zip");
        break;
    case Delivery::TrustedTls:
        QVERIFY2(installation.ca.isValid(), qPrintable(installation.ca.error()));
        installation.server.use_tls(installation.ca.server_certificate(), installation.ca.server_key());
        installation.sandbox.extra_environment.insert(
            QStringLiteral("QUORLIN_EXTRA_CA"), installation.ca.ca_file());
        break;
    }
    installation.server.route("GET", QStringLiteral("/update.zip"), response);
    QVERIFY(installation.server.start_in_thread());

    const UpdaterRun run = installation.sandbox.run(
        {QStringLiteral("--url"), installation.url(path), QStringLiteral("--hash"), hash});

    QCOMPARE(run.log,
        strings({"Download successful", "Extraction successful", "Cleaned up zip file",
            "Application restarted"}));
    QCOMPARE(run.statuses(),
        strings({"status: 正在下载更新包...", "status: 正在安装更新...", "status: 清理并重启...",
            "finished: success"}));
    const QList<int> progress = download_progress(run);
    if (delivery == Delivery::Chunked || delivery == Delivery::UntilClose) {
        // Without a total the bar stays at 10 until the installation starts.
        QCOMPARE(progress, QList<int> {});
    } else {
        // How the body arrives in pieces depends on timing; the bar rises to 50.
        QVERIFY2(!progress.isEmpty() && progress.first() >= 10 && progress.last() == 50,
            qPrintable(run.trace.join(u' ')));
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    }
    QCOMPARE(read_file(installation.sandbox.tree.at(QStringLiteral("app/app.txt"))), QByteArray("new"));
    // The download went to TEMP and is gone after the installation.
    QCOMPARE(listing(installation.sandbox.temp), QStringList {});
    QCOMPARE(installation.sandbox.restarted_from(), installation.sandbox.install);
}

void TestUpdaterDownload::download_replaces_a_link_at_its_target_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("symbolic link") << true;
    QTest::newRow("hard link") << false;
}

// TEMP is shared: whatever another user left under the package's name must
// neither receive the download nor stand in for it.
void TestUpdaterDownload::download_replaces_a_link_at_its_target()
{
    QFETCH(bool, symbolic);

    DownloadInstallation installation;
    UpdaterSandbox& sandbox = installation.sandbox;
    const QString victim = sandbox.tree.file(QStringLiteral("victim.txt"), "precious");
    const QString target = QDir(sandbox.temp).filePath(QStringLiteral("update_package.zip"));
    if (symbolic)
        QVERIFY(QFile::link(victim, target));
    else
        QVERIFY(::link(QFile::encodeName(victim).constData(), QFile::encodeName(target).constData()) == 0);
    const Package package = make_package(sandbox.tree);
    installation.server.route(
        "GET", QStringLiteral("/update.zip"), HttpResponse::text(package.bytes, "application/zip"));
    QVERIFY(installation.server.start_in_thread());

    const UpdaterRun run = sandbox.run({QStringLiteral("--url"),
        installation.url(QStringLiteral("/update.zip")), QStringLiteral("--hash"), package.sha256});

    QCOMPARE(read_file(victim), QByteArray("precious"));
    QCOMPARE(run.log,
        strings({"Download successful", "Extraction successful", "Cleaned up zip file",
            "Application restarted"}));
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/app.txt"))), QByteArray("new"));
    QCOMPARE(listing(sandbox.temp), QStringList {});
}

void TestUpdaterDownload::failed_download_installs_nothing_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("log_line"); // the start of the one log line
    QTest::addColumn<QByteArray>("kept"); // what stays at the download's target; null: nothing

    const QString hash_failed = QStringLiteral("status: 校验失败：下载文件损坏");
    const QString download_failed = QStringLiteral("status: 下载失败: ");
    QTest::newRow("wrong hash") << Fault::WrongHash << hash_failed
                                << QStringLiteral(
                                       "Hash mismatch. Expected: 00112233aabbccdd, Actual: "
                                       "9cec5880638024e269dddcdd7f99e8f4ffb18307c443bad37e6daf9295066d3e")
                                << QByteArray("not the package");
    QTest::newRow("error page") << Fault::ErrorPage << hash_failed
                                << QStringLiteral(
                                       "Hash mismatch. Expected: 00112233aabbccdd, Actual: "
                                       "862407852321a59e5bd2f01a75c7696907a625023f8f0db13f32983158228dc9")
                                << QByteArray("<html>missing</html>");
    QTest::newRow("no hash") << Fault::NoHash << hash_failed
                             << QStringLiteral(
                                    "No expected hash given for the download; the package cannot be verified")
                             << QByteArray();
    QTest::newRow("refused") << Fault::Refused << download_failed << QStringLiteral("Download failed: ")
                             << QByteArray();
    QTest::newRow("past the deadline")
        << Fault::TooSlow << download_failed
        << QStringLiteral("Download failed: the download did not finish within 2 seconds") << QByteArray();
    QTest::newRow("untrusted certificate")
        << Fault::UntrustedTls << download_failed << QStringLiteral("Download failed: ") << QByteArray();
    QTest::newRow("unwritable target")
        << Fault::UnwritableTarget << download_failed
        << QStringLiteral("Download failed: {tree}/missing/update.zip: ") << QByteArray();
}

void TestUpdaterDownload::failed_download_installs_nothing()
{
    QFETCH(Fault, fault);
    QFETCH(QString, status);
    QFETCH(QString, log_line);
    QFETCH(QByteArray, kept);

    DownloadInstallation installation;
    UpdaterSandbox& sandbox = installation.sandbox;
    installation.server.route(
        "GET", QStringLiteral("/update.zip"), HttpResponse::text("not the package", "application/zip"));
    QStringList hash {QStringLiteral("--hash"), QStringLiteral("00112233AABBCCDD")};
    QStringList target;
    QString path = QStringLiteral("/update.zip");
    switch (fault) {
    case Fault::WrongHash: target = QStringList {QStringLiteral("--zip"), sandbox.package()}; break;
    case Fault::ErrorPage: path = QStringLiteral("/missing.zip"); break;
    case Fault::NoHash: hash.clear(); break;
    case Fault::Refused: break;
    case Fault::UntrustedTls:
        QVERIFY2(installation.ca.isValid(), qPrintable(installation.ca.error()));
        installation.server.use_tls(installation.ca.untrusted_certificate(), installation.ca.untrusted_key());
        sandbox.extra_environment.insert(QStringLiteral("QUORLIN_EXTRA_CA"), installation.ca.ca_file());
        break;
    case Fault::UnwritableTarget:
        target = QStringList {QStringLiteral("--zip"), sandbox.tree.at(QStringLiteral("missing/update.zip"))};
        break;
    case Fault::TooSlow: {
        // A kilobyte every tenth of a second: each read is quick, the whole would take half a minute.
        HttpResponse slow = HttpResponse::text(make_package(sandbox.tree).bytes, "application/zip");
        slow.chunked = true;
        slow.chunk_size = 1024;
        slow.chunk_interval_ms = 100;
        installation.server.route("GET", QStringLiteral("/update.zip"), slow);
        sandbox.extra_environment.insert(QStringLiteral("QUORLIN_DOWNLOAD_DEADLINE"), QStringLiteral("2"));
        break;
    }
    }
    installation.server.route(
        "GET", QStringLiteral("/missing.zip"), HttpResponse::text("<html>missing</html>", "text/html", 404));
    QVERIFY(installation.server.start_in_thread());
    const QString url = installation.url(path);
    if (fault == Fault::Refused)
        installation.server.stop();

    const UpdaterRun run = sandbox.run(QStringList {QStringLiteral("--url"), url} + hash + target);

    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.log.size(), 1);
    QVERIFY2(run.log.constFirst().startsWith(
                 QString(log_line).replace(QStringLiteral("{tree}"), sandbox.tree.path())),
        qPrintable(run.log.constFirst()));
    QCOMPARE(run.statuses().size(), 3);
    QVERIFY2(run.statuses().at(1).startsWith(status), qPrintable(run.statuses().at(1)));
    QCOMPARE(run.statuses().constLast(), QStringLiteral("finished: failure"));
    // A download that fails its check is kept for inspection, one that failed
    // to arrive is removed; nothing of either reaches the installation folder.
    const QString download = target.isEmpty()
        ? QDir(sandbox.temp).filePath(QStringLiteral("update_package.zip"))
        : target.constLast();
    if (kept.isNull())
        QVERIFY(!QFile::exists(download));
    else
        QCOMPARE(read_file(download), kept);
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/app.txt"))), QByteArray("old"));
    if (fault == Fault::NoHash)
        QCOMPARE(installation.server.requests().size(), 0);
    QVERIFY2(run.elapsed_ms >= 4500, qPrintable(QString::number(run.elapsed_ms)));
    QCOMPARE(sandbox.restarted_from(500), QString());
}

void TestUpdaterDownload::write_failure_tells_why_and_leaves_nothing_data()
{
    QTest::addColumn<bool>("full_volume"); // else a file size limit
    QTest::addColumn<QString>("reason");
    QTest::newRow("TEMP on a full volume") << true << QStringLiteral("No space left on device");
    QTest::newRow("file size limit") << false << QStringLiteral("File too large");
}

void TestUpdaterDownload::write_failure_tells_why_and_leaves_nothing()
{
    QFETCH(bool, full_volume);
    QFETCH(QString, reason);

    DownloadInstallation installation;
    UpdaterSandbox& sandbox = installation.sandbox;
    // Room for 60 KiB, not a multiple of the writes: the last one is cut short.
    QStringList prefix;
    if (full_volume) {
        if (!small_volumes_possible(sandbox.temp))
            QSKIP("no volume can be mounted here");
        prefix = on_small_volume(sandbox.temp, 60);
    } else {
        // Ignored, the signal leaves the write to fail with its reason.
        prefix = QStringList {QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("trap '' XFSZ; exec \"$@\""), QStringLiteral("sh"), QStringLiteral("prlimit"),
            QStringLiteral("--fsize=61440")};
    }
    const Package package = make_package(sandbox.tree);
    installation.server.route(
        "GET", QStringLiteral("/update.zip"), HttpResponse::text(package.bytes, "application/zip"));
    QVERIFY(installation.server.start_in_thread());

    const UpdaterRun run
        = sandbox.run({QStringLiteral("--url"), installation.url(QStringLiteral("/update.zip")),
                          QStringLiteral("--hash"), package.sha256},
            prefix);

    const QString error = QDir(sandbox.temp).filePath(QStringLiteral("update_package.zip: ")) + reason;
    QCOMPARE(run.log, QStringList {QStringLiteral("Download failed: ") + error});
    QCOMPARE(run.statuses(),
        QStringList({QStringLiteral("status: 正在下载更新包..."),
            QStringLiteral("status: 下载失败: ") + error, QStringLiteral("finished: failure")}));
    if (full_volume)
        QCOMPARE(read_file(sandbox.temp + QStringLiteral(".listing")), QByteArray());
    else
        QCOMPARE(listing(sandbox.temp), QStringList {});
    QCOMPARE(read_file(sandbox.tree.at(QStringLiteral("app/app.txt"))), QByteArray("old"));
}

QUORLIN_PARALLEL_TEST_MAIN(TestUpdaterDownload)
#include "tst_updater_download.moc"
