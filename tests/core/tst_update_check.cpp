#include "core/online/update_check.h"

#include "support/fake_http_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

Q_DECLARE_METATYPE(UpdateCheckResult::Kind)

class TestUpdateCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<UpdateCheckResult::Kind>("kind");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("update_log");
        const QByteArray full = R"({"has_update":true,"version":"1.2.0","update_log":"a\nb",)"
                                R"("download_url":"http://u.test/p.zip","package_hash":"ABC"})";
        QTest::newRow("offer") << full << UpdateCheckResult::Offer << u"1.2.0"_s << u"a\nb"_s;
        QTest::newRow("no update") << QByteArray(R"({"has_update":false})") << UpdateCheckResult::NoUpdate
                                   << QString() << QString();
        QTest::newRow("has_update missing")
            << QByteArray(R"({"detail":"error"})") << UpdateCheckResult::NoUpdate << QString() << QString();
        QTest::newRow("has_update text false") << QByteArray(
            R"({"has_update":"false","download_url":"http:\/\/u.test\/p.zip","package_hash":"h"})")
                                               << UpdateCheckResult::Offer << QString() << u"暂无更新日志"_s;
        QTest::newRow("has_update empty text")
            << QByteArray(R"({"has_update":"","download_url":"http:\/\/u.test\/p.zip","package_hash":"h"})")
            << UpdateCheckResult::NoUpdate << QString() << QString();
        QTest::newRow("has_update 0")
            << QByteArray(R"({"has_update":0,"download_url":"http:\/\/u.test\/p.zip","package_hash":"h"})")
            << UpdateCheckResult::NoUpdate << QString() << QString();
        QTest::newRow("has_update list")
            << QByteArray(R"({"has_update":[0],"download_url":"http:\/\/u.test\/p.zip","package_hash":"h"})")
            << UpdateCheckResult::Offer << QString() << u"暂无更新日志"_s;
        QTest::newRow("null log") << QByteArray(
            R"({"has_update":1,"update_log":null,"download_url":"http:\/\/u.test\/p.zip","package_hash":"h"})")
                                  << UpdateCheckResult::Offer << QString() << u"暂无更新日志"_s;
        QTest::newRow("empty hash") << QByteArray(
            R"({"has_update":true,"download_url":"http:\/\/u.test\/p.zip","package_hash":""})")
                                    << UpdateCheckResult::Incomplete << QString() << u"暂无更新日志"_s;
        QTest::newRow("no address") << QByteArray(R"({"has_update":true,"package_hash":"h"})")
                                    << UpdateCheckResult::Incomplete << QString() << u"暂无更新日志"_s;
        QTest::newRow("local package address")
            << QByteArray(R"({"has_update":true,"download_url":"file:\/\/\/tmp\/p.zip","package_hash":"h"})")
            << UpdateCheckResult::Incomplete << QString() << u"暂无更新日志"_s;
        QTest::newRow("HTML error page") << QByteArray("<html><body>502 Bad Gateway</body></html>")
                                         << UpdateCheckResult::Failed << QString() << QString();
        QTest::newRow("list") << QByteArray("[]") << UpdateCheckResult::Failed << QString() << QString();
    }
    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(UpdateCheckResult::Kind, kind);
        QFETCH(QString, version);
        QFETCH(QString, update_log);
        const UpdateCheckResult result = evaluate_update_answer(body);
        QCOMPARE(result.kind, kind);
        QCOMPARE(result.offer.version, version);
        QCOMPARE(result.offer.update_log, update_log);
        QCOMPARE(result.error.isEmpty(), kind != UpdateCheckResult::Failed);
    }

    void request_asks_with_software_and_version_whatever_the_status()
    {
        FakeHttpServer server;
        // A 500 whose body is still a JSON object: read as it is.
        server.route("GET", u"/api/v1/updates/check/"_s, HttpResponse::json(R"({"detail":"oops"})", 500));
        QVERIFY(server.start_in_thread());
        const UpdateCheckResult result
            = check_for_update(server.url(u"/api/v1/updates/check/"_s).toString(), {});
        QCOMPARE(result.kind, UpdateCheckResult::NoUpdate);
        const HttpRequest request = server.requests().value(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.query.toString(), u"software=10002&version=1.0.1"_s);
    }

    void unreachable_or_unset_service_fails()
    {
        FakeHttpServer server;
        QVERIFY(server.start_in_thread());
        const QString address = server.url(u"/api/v1/updates/check/"_s).toString();
        server.stop();
        QCOMPARE(check_for_update(address, {}).kind, UpdateCheckResult::Failed);
        const UpdateCheckResult unset = check_for_update(QString(), {});
        QCOMPARE(unset.kind, UpdateCheckResult::Failed);
        QCOMPARE(unset.error, u"未配置更新服务地址"_s);
    }

    void updater_gets_ten_arguments_in_order()
    {
        const UpdateOffer offer {u"1.2.0"_s, {}, u"http://u.test/p 1.zip"_s, u"ab12"_s};
        QCOMPARE(updater_arguments(offer, u"/opt/quorlin"_s, u"quorlin"_s, 4242),
            (QStringList {u"--url"_s, u"http://u.test/p 1.zip"_s, u"--hash"_s, u"ab12"_s, u"--dir"_s,
                u"/opt/quorlin"_s, u"--exe"_s, u"quorlin"_s, u"--pid"_s, u"4242"_s}));
    }

    void updater_is_started_from_the_installation_folder()
    {
        QTemporaryDir install;
        const QString received = install.filePath(u"received.txt"_s);
        // Stands in for the updater: records its folder and its arguments, one a line.
        QFile script(updater_program(install.path()));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\npwd > received.tmp; printf '%s\\n' \"$#\" \"$@\" >> received.tmp; mv "
                     "received.tmp received.txt\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QString error;
        const UpdateOffer offer {u"1.2.0"_s, {}, u"http://u.test/a b.zip"_s, u"ab12"_s};
        QVERIFY2(start_updater(offer, install.path(), u"quorlin"_s, 77, &error), qPrintable(error));
        QTRY_VERIFY(QFile::exists(received));
        QFile file(received);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).split(u'\n'),
            (QStringList {QDir(install.path()).canonicalPath(), u"10"_s, u"--url"_s,
                u"http://u.test/a b.zip"_s, u"--hash"_s, u"ab12"_s, u"--dir"_s, install.path(), u"--exe"_s,
                u"quorlin"_s, u"--pid"_s, u"77"_s, QString()}));
    }

    // An installation keeps the updater out of PATH in lib/quorlin beside
    // bin/; a portable folder beside the program.
    void installed_updater_is_in_the_helper_folder()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(u"lib/quorlin"_s));
        const QString helper = prefix.filePath(u"lib/quorlin/updater"_s);
        QFile file(helper);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        file.close();
        QCOMPARE(updater_program(prefix.filePath(u"bin"_s)), helper);
        QTemporaryDir portable;
        QCOMPARE(updater_program(portable.path()), portable.filePath(u"updater"_s));
    }

    void missing_updater_is_reported()
    {
        QTemporaryDir install;
        QString error;
        QVERIFY(!start_updater(UpdateOffer {}, install.path(), u"quorlin"_s, 1, &error));
        QCOMPARE(error, u"找不到更新程序: "_s + install.path() + u"/updater"_s);
    }
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
