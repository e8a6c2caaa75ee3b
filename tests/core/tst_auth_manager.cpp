#include "core/online/auth_manager.h"
#include "core/online/auth_token_file.h"

#include "support/fake_http_server.h"
#include "support/test_ca.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

const QByteArray KEY = "0123456789abcdef0123456789abcdef";
// Kept out of the test class: moc reads "//" inside a raw string as a comment.
const QByteArray LOGIN_URL_ANSWER = R"({"code":1,"data":{"login_url":"https://login.test/desk?from=app"}})";
const QByteArray USER_INFO_ANSWER
    = R"({"code":1,"data":{"user_info":{"nickname":"小明","avatar":"https://a.test/x.png"}}})";

// What the login callbacks received, from whichever thread.
struct LoginOutcome {
    mutable std::mutex mutex;
    int successes = 0;
    int errors = 0;
    QString token;
    std::optional<QJsonObject> user_info;
    QString error;
    bool on_main_thread = false;

    AuthManager::SuccessCallback success(std::thread::id main)
    {
        return [this, main](const QString& t, const std::optional<QJsonObject>& info) {
            std::lock_guard lock(mutex);
            ++successes;
            token = t;
            user_info = info;
            on_main_thread = std::this_thread::get_id() == main;
        };
    }
    AuthManager::ErrorCallback failure()
    {
        return [this](const QString& message) {
            std::lock_guard lock(mutex);
            ++errors;
            error = message;
        };
    }
    int success_count() const
    {
        std::lock_guard lock(mutex);
        return successes;
    }
    int error_count() const
    {
        std::lock_guard lock(mutex);
        return errors;
    }
};

QByteArray base64url_decode(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

int file_mode(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return info.st_mode & 07777;
}

} // namespace

class TestAuthManager : public QObject {
    Q_OBJECT

private:
    TestCa ca;
    std::unique_ptr<FakeHttpServer> server;
    std::unique_ptr<QTemporaryDir> home;
    QList<QUrl> opened;

    AuthManager::Options options()
    {
        AuthManager::Options o;
        o.service
            = ServiceConfig {server->url().toString(), HttpOptions {std::chrono::seconds(10), ca.ca_file()}};
        o.signing_key = KEY;
        o.storage_dir = home->filePath(u".quorlin"_s);
        o.poll_interval = std::chrono::milliseconds(50);
        o.poll_timeout = std::chrono::seconds(5);
        o.open_browser = [this](const QUrl& url, QString*) {
            opened.append(url);
            return true;
        };
        return o;
    }

    QString token_path() const { return home->filePath(u".quorlin/auth_token.json"_s); }

    void write_token_file(const QByteArray& content)
    {
        QDir().mkpath(home->filePath(u".quorlin"_s));
        QFile file(token_path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The token query answers "not yet" `pending` times, then the token.
    void token_after(int pending, const QString& token = u"tok-9"_s)
    {
        auto remaining = std::make_shared<std::atomic<int>>(pending);
        server->route("POST", u"/user/desktop_get_token"_s, [remaining, token](const HttpRequest&) {
            if ((*remaining)-- > 0)
                return HttpResponse::json(R"({"code":1,"data":{}})");
            return HttpResponse::json(R"({"code":1,"data":{"token":")" + token.toUtf8() + R"("}})");
        });
    }

    std::unique_ptr<AuthManager> logged_in_manager()
    {
        write_token_file(R"({"token": "stored", "user_info": {"nickname": "老王"}, "saved_at": 1.5})");
        server->route("POST", u"/user/check_login"_s, HttpResponse::json(R"({"code":1})"));
        return std::make_unique<AuthManager>(options());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(ca.isValid(), qPrintable(ca.error())); }

    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        server = std::make_unique<FakeHttpServer>();
        server->use_tls(ca.server_certificate(), ca.server_key());
        server->route("POST", u"/soft_desktop/get_web_login_url"_s, HttpResponse::json(LOGIN_URL_ANSWER));
        server->route("POST", u"/soft_desktop/get_user_info"_s, HttpResponse::json(USER_INFO_ANSWER));
        QVERIFY(server->start_in_thread());
        opened.clear();
    }

    void nonce_is_byte_exact()
    {
        const QString nonce
            = AuthManager::signed_nonce(KEY, u"00112233445566778899aabbccddeeff"_s, 1766545200);
        QCOMPARE(nonce,
            u"eyJub25jZSI6IjAwMTEyMjMzNDQ1NTY2Nzc4ODk5YWFiYmNjZGRlZWZmIiwidGltZXN0YW1wIjoxNzY2NTQ1MjAw"
            "LCJzaWduYXR1cmUiOiIvNUUxdE9zblBFZ01ZUnRvQXRvTjJmVVZqbU9oczVHVGowRG12REV4MElnPSJ9"_s);
        QCOMPARE(base64url_decode(nonce),
            QByteArray(R"({"nonce":"00112233445566778899aabbccddeeff","timestamp":1766545200,)"
                       R"("signature":"/5E1tOsnPEgMYRtoAtoN2fUVjmOhs5GTj0DmvDEx0Ig="})"));
    }

    void fresh_nonces_decode_and_verify()
    {
        const QString first = AuthManager::generate_signed_nonce(KEY);
        const QString second = AuthManager::generate_signed_nonce(KEY);
        for (const QString& nonce : {first, second}) {
            QCOMPARE(nonce.size(), 168);
            QVERIFY(QRegularExpression(u"^[A-Za-z0-9_-]+$"_s).match(nonce).hasMatch());
            const QByteArray json = base64url_decode(nonce);
            QCOMPARE(json.size(), 126);
            const QRegularExpressionMatch m = QRegularExpression(
                u"^\\{\"nonce\":\"([0-9a-f]{32})\",\"timestamp\":(\\d{10}),\"signature\":\"([^\"]{44})\"\\}$"_s)
                                                  .match(QString::fromLatin1(json));
            QVERIFY2(m.hasMatch(), json.constData());
            const QByteArray expected = QMessageAuthenticationCode::hash(
                (m.captured(1) + u'|' + m.captured(2)).toUtf8(), KEY, QCryptographicHash::Sha256);
            QCOMPARE(QByteArray::fromBase64(m.captured(3).toLatin1()), expected);
        }
        QVERIFY(base64url_decode(first).mid(10, 32) != base64url_decode(second).mid(10, 32));
    }

    void stored_login_at_start_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<QByteArray>("check_answer"); // empty: service unreachable
        QTest::addColumn<bool>("logged_in");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<int>("checks");
        QTest::addColumn<QString>("line");
        const QByteArray stored
            = R"({"token": "stored", "user_info": {"nickname": "老王"}, "saved_at": 1.5})";
        const QByteArray yes = R"({"code":1})";
        QTest::newRow("no file") << QByteArray() << yes << false << QString() << 0 << QString();
        QTest::newRow("invalid JSON")
            << QByteArray("{not json") << yes << false << QString() << 0 << u"^加载Token失败: .+"_s;
        QTest::newRow("not an object")
            << QByteArray("[1]") << yes << false << QString() << 0 << u"^加载Token失败: .+"_s;
        QTest::newRow("confirmed") << stored << yes << true << u"老王"_s << 1 << QString();
        QTest::newRow("refused") << stored << QByteArray(R"({"code":0})") << false << QString() << 1
                                 << QString();
        QTest::newRow("unreachable") << stored << QByteArray() << false << QString() << 0
                                     << u"^检查登录状态失败: .+"_s;
        QTest::newRow("user_info null") << QByteArray(R"({"token": "stored", "user_info": null})") << yes
                                        << true << QString() << 1 << QString();
        QTest::newRow("empty token") << QByteArray(R"({"token": "", "user_info": null})") << yes << false
                                     << QString() << 0 << QString();
    }
    void stored_login_at_start()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, check_answer);
        QFETCH(bool, logged_in);
        QFETCH(QString, nickname);
        QFETCH(int, checks);
        QFETCH(QString, line);
        if (!file.isEmpty())
            write_token_file(file);
        AuthManager::Options o = options();
        if (check_answer.isEmpty())
            server->stop();
        else
            server->route("POST", u"/user/check_login"_s, HttpResponse::json(check_answer));
        if (!line.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
        else
            QTest::failOnWarning(QRegularExpression(u"."_s));

        AuthManager manager(o);
        QCOMPARE(manager.is_logged_in(), logged_in);
        QCOMPARE(manager.get_user_info().has_value(), !nickname.isEmpty());
        if (!nickname.isEmpty())
            QCOMPARE(manager.get_user_info()->value(u"nickname"_s).toString(), nickname);
        QCOMPARE(server->requests_to(u"/user/check_login"_s).size(), checks);
        if (checks)
            QCOMPARE(server->requests_to(u"/user/check_login"_s)[0].form_value(u"token"_s), u"stored"_s);
        // The file is never touched while loading.
        QCOMPARE(QFile::exists(token_path()), !file.isEmpty());
        if (!file.isEmpty()) {
            QFile stored(token_path());
            QVERIFY(stored.open(QIODevice::ReadOnly));
            QCOMPARE(stored.readAll(), file);
        }
    }

    void token_file_layout()
    {
        const QJsonObject info {
            {u"nickname"_s, u"小明"_s}, {u"level"_s, 3}, {u"tags"_s, QJsonArray {u"a"_s}}};
        QCOMPARE(token_file_content(u"tok\"1"_s, info, 1766545200.25),
            QByteArray("{\n  \"token\": \"tok\\\"1\",\n  \"user_info\": {\n    \"level\": 3,\n"
                       "    \"nickname\": \"小明\",\n    \"tags\": [\n      \"a\"\n    ]\n  },\n"
                       "  \"saved_at\": 1766545200.250000\n}"));
        QCOMPARE(token_file_content(u"t"_s, std::nullopt, 2.0),
            QByteArray("{\n  \"token\": \"t\",\n  \"user_info\": null,\n  \"saved_at\": 2.000000\n}"));
    }

    void token_file_is_private_to_its_owner()
    {
        // A world-readable file from elsewhere is replaced by a private one.
        write_token_file("{}");
        QFile::setPermissions(token_path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QString error;
        QVERIFY2(
            quorlin::write_token_file(token_path(), u"secret"_s, std::nullopt, &error), qPrintable(error));
        QCOMPARE(file_mode(token_path()), 0600);
        QCOMPARE(QDir(home->filePath(u".quorlin"_s)).entryList(QDir::Files | QDir::Hidden),
            QStringList {u"auth_token.json"_s});
    }

    // Folders another user can change: the token must not be written there.
    void token_is_not_written_into_a_folder_of_others_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a world-writable folder") << u"link"_s;
        QTest::newRow("folder of another user") << u"foreign"_s;
        QTest::newRow("world-writable folder") << u"open"_s;
    }

    void token_is_not_written_into_a_folder_of_others()
    {
        QFETCH(QString, kind);
        const QString data_dir = home->filePath(u".quorlin"_s);
        const QString shared = home->filePath(u"shared"_s);
        QVERIFY(QDir().mkpath(shared));
        QString stored_in = data_dir;
        if (kind == u"link"_s) {
            QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
            QVERIFY(QFile::link(shared, data_dir));
            stored_in = shared;
        } else {
            QVERIFY(QDir().mkpath(data_dir));
            if (kind == u"foreign"_s) {
                if (::geteuid() != 0)
                    QSKIP("giving the folder to another user needs root");
                QCOMPARE(::chown(QFile::encodeName(data_dir).constData(), 65534, 65534), 0);
            } else
                QCOMPARE(::chmod(QFile::encodeName(data_dir).constData(), 0777), 0);
        }
        QString error;
        QVERIFY(!quorlin::write_token_file(token_path(), u"secret"_s, std::nullopt, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(stored_in).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    void a_token_path_that_is_no_file_is_refused_without_waiting()
    {
        QVERIFY(QDir().mkpath(home->filePath(u".quorlin"_s)));
        QCOMPARE(::mkfifo(QFile::encodeName(token_path()).constData(), 0600), 0);
        QString error;
        auto reading = std::async(std::launch::async, [&] { return read_token_file(token_path(), &error); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            QFile writer(token_path()); // lets the blocked read end
            QVERIFY(writer.open(QIODevice::WriteOnly));
            writer.close();
            reading.wait();
            QFAIL("reading a pipe as the token file blocked");
        }
        QVERIFY(!reading.get());
        QVERIFY(!error.isEmpty());
    }

    void login_succeeds_through_the_poller()
    {
        token_after(2);
        AuthManager manager(options());
        LoginOutcome outcome;
        manager.start_login_flow(outcome.success(std::this_thread::get_id()), outcome.failure());

        QCOMPARE(opened.size(), 1);
        const QString address = opened[0].toString(QUrl::FullyEncoded);
        QVERIFY2(address.startsWith(u"https://login.test/desk?from=app?client_type=desktop&client_nonce="_s),
            qPrintable(address));
        const QString nonce = address.section(u"client_nonce="_s, 1);
        QCOMPARE(nonce.size(), 168);

        QTRY_COMPARE(outcome.success_count(), 1);
        QCOMPARE(outcome.token, u"tok-9"_s);
        QCOMPARE(outcome.user_info->value(u"nickname"_s).toString(), u"小明"_s);
        QVERIFY(!outcome.on_main_thread);
        QCOMPARE(manager.get_token(), u"tok-9"_s);
        const QList<HttpRequest> queries = server->requests_to(u"/user/desktop_get_token"_s);
        QCOMPARE(queries.size(), 3);
        QCOMPARE(queries[0].form_value(u"client_type"_s), u"desktop"_s);
        QCOMPARE(queries[0].form_value(u"client_nonce"_s), nonce);
        QCOMPARE(server->requests_to(u"/soft_desktop/get_user_info"_s).value(0).header("token"),
            QByteArray("tok-9"));

        QString error;
        const std::optional<StoredLogin> stored = read_token_file(token_path(), &error);
        QVERIFY2(stored, qPrintable(error));
        QCOMPARE(stored->token, u"tok-9"_s);
        QCOMPARE(file_mode(token_path()), 0600);
        QCOMPARE(outcome.error_count(), 0);
    }

    void login_without_user_information_still_succeeds()
    {
        token_after(0);
        server->route("POST", u"/soft_desktop/get_user_info"_s, HttpResponse::json(R"({"code":0})"));
        AuthManager manager(options());
        LoginOutcome outcome;
        manager.start_login_flow(outcome.success(std::this_thread::get_id()), outcome.failure());
        QTRY_COMPARE(outcome.success_count(), 1);
        QVERIFY(!outcome.user_info);
        QVERIFY(QFile(token_path()).open(QIODevice::ReadOnly));
        QString error;
        QCOMPARE(read_token_file(token_path(), &error)->user_info, std::nullopt);
    }

    void login_times_out_after_the_poll_time_out()
    {
        token_after(1000000);
        AuthManager::Options o = options();
        o.poll_timeout = std::chrono::seconds(1);
        AuthManager manager(o);
        LoginOutcome outcome;
        const auto started = std::chrono::steady_clock::now();
        manager.start_login_flow(outcome.success(std::this_thread::get_id()), outcome.failure());
        QTRY_COMPARE_WITH_TIMEOUT(outcome.error_count(), 1, 10000);
        QVERIFY(std::chrono::steady_clock::now() - started >= std::chrono::seconds(1));
        QCOMPARE(outcome.error, u"登录超时（1秒），请重试"_s);
        QCOMPARE(outcome.success_count(), 0);
        QVERIFY(!manager.is_logged_in());
    }

    void cancel_stops_polling()
    {
        token_after(1000000);
        AuthManager::Options o = options();
        o.poll_interval = std::chrono::seconds(2);
        AuthManager manager(o);
        LoginOutcome outcome;
        manager.start_login_flow(outcome.success(std::this_thread::get_id()), outcome.failure());
        QTRY_COMPARE(server->requests_to(u"/user/desktop_get_token"_s).size(), 1);
        token_after(0);
        const auto started = std::chrono::steady_clock::now();
        manager.cancel_login();
        // The poller is woken from its pause instead of finishing it.
        QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(1));
        QTest::qWait(300);
        QCOMPARE(server->requests_to(u"/user/desktop_get_token"_s).size(), 1);
        QCOMPARE(outcome.success_count() + outcome.error_count(), 0);
        QVERIFY(!manager.is_logged_in());
    }

    void a_new_login_stops_the_previous_poller()
    {
        token_after(1000000, u"first"_s);
        AuthManager manager(options());
        LoginOutcome first;
        manager.start_login_flow(first.success(std::this_thread::get_id()), first.failure());
        QTRY_VERIFY(server->requests_to(u"/user/desktop_get_token"_s).size() >= 1);
        token_after(1);
        LoginOutcome second;
        manager.start_login_flow(second.success(std::this_thread::get_id()), second.failure());
        QTRY_COMPARE(second.success_count(), 1);
        QTest::qWait(200);
        QCOMPARE(first.success_count() + first.error_count(), 0);
        QCOMPARE(manager.get_token(), u"tok-9"_s);
    }

    void early_login_failures_data()
    {
        QTest::addColumn<QByteArray>("login_url_answer");
        QTest::addColumn<bool>("browser_opens");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");
        const QByteArray url = LOGIN_URL_ANSWER;
        QTest::newRow("no login address") << QByteArray(R"({"code":1,"data":{}})") << true << KEY
                                          << u"无法获取登录URL，请检查网络连接"_s << QString();
        QTest::newRow("browser refuses")
            << url << false << KEY << u"无法打开浏览器: 没有浏览器"_s << u"唤起浏览器失败: 没有浏览器"_s;
        QTest::newRow("no signing key")
            << url << true << QByteArray() << u"无法登录：未配置登录签名密钥"_s << QString();
    }
    void early_login_failures()
    {
        QFETCH(QByteArray, login_url_answer);
        QFETCH(bool, browser_opens);
        QFETCH(QByteArray, key);
        QFETCH(QString, message);
        QFETCH(QString, line);
        server->route("POST", u"/soft_desktop/get_web_login_url"_s, HttpResponse::json(login_url_answer));
        AuthManager::Options o = options();
        o.signing_key = key;
        if (!browser_opens) {
            o.open_browser = [](const QUrl&, QString* error) {
                *error = u"没有浏览器"_s;
                return false;
            };
        }
        if (!line.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
        AuthManager manager(o);
        LoginOutcome outcome;
        manager.start_login_flow(outcome.success(std::this_thread::get_id()), outcome.failure());
        // Reported before start_login_flow returns, and no polling follows.
        QCOMPARE(outcome.error_count(), 1);
        QCOMPARE(outcome.error, message);
        QTest::qWait(200);
        QCOMPARE(server->requests_to(u"/user/desktop_get_token"_s).size(), 0);
    }

    void cancel_while_starting_reports_nothing()
    {
        // The login page answers slowly; the user cancels meanwhile.
        HttpResponse slow = HttpResponse::json(LOGIN_URL_ANSWER);
        slow.delay_ms = 300;
        server->stop();
        server = std::make_unique<FakeHttpServer>();
        server->use_tls(ca.server_certificate(), ca.server_key());
        server->route("POST", u"/soft_desktop/get_web_login_url"_s, slow);
        QVERIFY(server->start_in_thread());
        AuthManager manager(options());
        LoginOutcome outcome;
        std::thread worker([&] {
            manager.start_login_flow(outcome.success(std::this_thread::get_id()), outcome.failure());
        });
        QTRY_COMPARE(server->requests().size(), 1);
        manager.cancel_login();
        worker.join();
        QVERIFY(opened.isEmpty());
        QTest::qWait(200);
        QCOMPARE(server->requests_to(u"/user/desktop_get_token"_s).size(), 0);
        QCOMPARE(outcome.success_count() + outcome.error_count(), 0);
    }

    void logout_data()
    {
        QTest::addColumn<bool>("logged_in");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("requests");
        QTest::newRow("not logged in") << false << 200 << false << 0;
        QTest::newRow("confirmed") << true << 200 << true << 1;
        QTest::newRow("request fails") << true << 500 << false << 1;
    }
    void logout()
    {
        QFETCH(bool, logged_in);
        QFETCH(int, status);
        QFETCH(bool, result);
        QFETCH(int, requests);
        server->route("POST", u"/logout"_s, HttpResponse::json(R"({"code":1})", status));
        std::unique_ptr<AuthManager> manager
            = logged_in ? logged_in_manager() : std::make_unique<AuthManager>(options());
        if (status == 500)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^退出登录失败: .+"_s));
        QCOMPARE(manager->logout(), result);
        QCOMPARE(server->requests_to(u"/logout"_s).size(), requests);
        if (requests)
            QCOMPARE(server->requests_to(u"/logout"_s)[0].header("token"), QByteArray("stored"));
        QVERIFY(!manager->is_logged_in());
        QVERIFY(!manager->get_user_info());
        QVERIFY(!QFile::exists(token_path()));
    }

    void refresh_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("nickname");
        QTest::newRow("new record") << USER_INFO_ANSWER << true << u"小明"_s;
        QTest::newRow("refused") << QByteArray(R"({"code":0})") << false << u"老王"_s;
        QTest::newRow("empty record")
            << QByteArray(R"({"code":1,"data":{"user_info":{}}})") << false << u"老王"_s;
    }
    void refresh()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, result);
        QFETCH(QString, nickname);
        std::unique_ptr<AuthManager> manager = logged_in_manager();
        server->route("POST", u"/soft_desktop/get_user_info"_s, HttpResponse::json(answer));
        QCOMPARE(manager->refresh_user_info(), result);
        QCOMPARE(manager->get_user_info()->value(u"nickname"_s).toString(), nickname);
        QString error;
        QCOMPARE(read_token_file(token_path(), &error)->user_info->value(u"nickname"_s).toString(), nickname);
        QCOMPARE(manager->get_token(), u"stored"_s);
    }

    void refresh_without_login_sends_nothing()
    {
        AuthManager manager(options());
        QVERIFY(!manager.refresh_user_info());
        QVERIFY(server->requests().isEmpty());
    }

    void login_stays_in_memory_when_the_file_cannot_be_written()
    {
        // A file where the data folder should be.
        QFile blocker(home->filePath(u".quorlin"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        token_after(0);
        AuthManager manager(options());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^保存Token失败: .+"_s));
        LoginOutcome outcome;
        manager.start_login_flow(outcome.success(std::this_thread::get_id()), outcome.failure());
        QTRY_COMPARE(outcome.success_count(), 1);
        QCOMPARE(manager.get_token(), u"tok-9"_s);
    }
};

QTEST_GUILESS_MAIN(TestAuthManager)
#include "tst_auth_manager.moc"
