#include "core/online/adv_api.h"
#include "core/online/auth_api.h"
#include "core/online/feedback_api.h"

#include "support/fake_http_server.h"
#include "support/test_ca.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// One client operation, called through its class, its result written as a
// short text so that a table can compare it.
struct Operation {
    QString path;
    QByteArray success_body;
    QString success_result;
    QString failure_result;
    QString failure_line;
    QtMsgType line_type = QtWarningMsg;
    std::function<QString(const ServiceConfig&)> call;
};

QString text_result(const std::optional<QString>& value)
{
    return value ? u"text:"_s + *value : u"none"_s;
}

QString bool_result(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

const QMap<QString, Operation>& operations()
{
    static const QMap<QString, Operation> table {
        {u"get_web_login_url"_s,
            {u"/soft_desktop/get_web_login_url"_s,
                R"({"code":1,"data":{"login_url":"https://login.test/page"}})",
                u"text:https://login.test/page"_s, u"none"_s, u"获取登录URL失败"_s, QtWarningMsg,
                [](const ServiceConfig& c) { return text_result(AuthAPI(c).get_web_login_url()); }}},
        {u"get_custom_url"_s,
            {u"/soft_desktop/get_custom_url"_s, R"({"code":1,"data":{"url":"https://custom.test/"}})",
                u"text:https://custom.test/"_s, u"none"_s, u"获取需求定制页面链接失败"_s, QtWarningMsg,
                [](const ServiceConfig& c) { return text_result(AuthAPI(c).get_custom_url()); }}},
        {u"get_token"_s,
            {u"/user/desktop_get_token"_s, R"({"code":1,"data":{"token":"tok-1"}})", u"text:tok-1"_s,
                u"none"_s, u"获取Token失败"_s, QtWarningMsg,
                [](const ServiceConfig& c) { return text_result(AuthAPI(c).get_token(u"nonce"_s)); }}},
        {u"check_login"_s,
            {u"/user/check_login"_s, R"({"code":1})", u"true"_s, u"false"_s, u"检查登录状态失败"_s,
                QtWarningMsg,
                [](const ServiceConfig& c) { return bool_result(AuthAPI(c).check_login(u"tok"_s)); }}},
        {u"get_user_info"_s,
            {u"/soft_desktop/get_user_info"_s,
                R"({"code":1,"data":{"user_info":{"nickname":"小明","avatar":""}}})",
                u"{\"avatar\":\"\",\"nickname\":\"小明\"}"_s, u"none"_s, u"获取用户信息失败"_s, QtWarningMsg,
                [](const ServiceConfig& c) {
                    const auto info = AuthAPI(c).get_user_info(u"tok"_s);
                    return info ? QString::fromUtf8(QJsonDocument(*info).toJson(QJsonDocument::Compact))
                                : u"none"_s;
                }}},
        {u"logout"_s,
            {u"/logout"_s, R"({"code":1})", u"true"_s, u"false"_s, u"退出登录失败"_s, QtWarningMsg,
                [](const ServiceConfig& c) { return bool_result(AuthAPI(c).logout(u"tok"_s)); }}},
        {u"get_adv"_s,
            {u"/soft_desktop/get_adv"_s, R"({"code":1,"data":[{"adv_url":"a"},{"adv_url":"b"}]})",
                uR"([{"adv_url":"a"},{"adv_url":"b"}])"_s, u"none"_s, u"获取广告失败"_s, QtWarningMsg,
                [](const ServiceConfig& c) {
                    const auto data = AdvAPI(c).get_adv(u"10002"_s, u"adv_position_01"_s);
                    if (!data)
                        return u"none"_s;
                    return QString::fromUtf8(QJsonDocument(data->toArray()).toJson(QJsonDocument::Compact));
                }}},
        {u"get_feedback_url"_s,
            {u"/soft_desktop/get_feedback_url"_s, R"({"code":1,"data":{"url":"https://fb.test/?soft="}})",
                u"text:https://fb.test/?soft=10002"_s, u"none"_s, u"获取问题反馈链接失败"_s, QtCriticalMsg,
                [](const ServiceConfig& c) { return text_result(FeedbackAPI(c).get_feedback_url()); }}},
    };
    return table;
}

} // namespace

class TestServiceClients : public QObject {
    Q_OBJECT

private:
    TestCa ca;
    FakeHttpServer server;

    ServiceConfig config(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        return ServiceConfig {server.url().toString(), HttpOptions {timeout, ca.ca_file()}};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(ca.isValid(), qPrintable(ca.error()));
        server.use_tls(ca.server_certificate(), ca.server_key());
        QVERIFY(server.start_in_thread());
    }
    void init() { server.clear_requests(); }

    void operation_outcomes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("answer"); // success, refused, http500, invalid_json, timeout
        for (const QString& name : operations().keys()) {
            for (const char* answer : {"success", "refused", "http500", "invalid_json", "timeout"}) {
                QTest::addRow("%s %s", qPrintable(name), answer) << name << QString::fromLatin1(answer);
            }
        }
    }
    void operation_outcomes()
    {
        QFETCH(QString, operation);
        QFETCH(QString, answer);
        const Operation& op = operations()[operation];
        HttpResponse response = HttpResponse::json(op.success_body);
        std::chrono::milliseconds timeout = std::chrono::seconds(10);
        if (answer == u"refused"_s) {
            response = HttpResponse::json(R"({"code":0,"msg":"no","data":{"token":"x","url":"x"}})");
        } else if (answer == u"http500"_s) {
            response = HttpResponse::json(op.success_body, 500);
        } else if (answer == u"invalid_json"_s) {
            response = HttpResponse::text("<html>oops</html>", "text/html");
        } else if (answer == u"timeout"_s) {
            response.delay_ms = 1500;
            timeout = std::chrono::milliseconds(200);
        }
        server.route("POST", op.path, response);

        const bool fails_loudly = answer != u"success"_s && answer != u"refused"_s;
        if (fails_loudly)
            QTest::ignoreMessage(op.line_type, QRegularExpression(u"^"_s + op.failure_line + u": .+"_s));
        else
            QTest::failOnWarning(QRegularExpression(u"."_s));

        const QString result = op.call(config(timeout));
        QCOMPARE(result, answer == u"success"_s ? op.success_result : op.failure_result);
        QCOMPARE(server.requests_to(op.path).size(), 1);
    }

    void requests_carry_the_expected_body_and_headers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("form_type");
        QTest::addColumn<QByteArray>("token_header");
        QTest::newRow("get_web_login_url") << u"get_web_login_url"_s << QByteArray() << false << QByteArray();
        QTest::newRow("get_custom_url") << u"get_custom_url"_s << QByteArray() << false << QByteArray();
        QTest::newRow("get_token") << u"get_token"_s << QByteArray("client_type=desktop&client_nonce=nonce")
                                   << true << QByteArray();
        QTest::newRow("check_login") << u"check_login"_s << QByteArray("token=tok") << true << QByteArray();
        QTest::newRow("get_user_info") << u"get_user_info"_s << QByteArray() << true << QByteArray("tok");
        QTest::newRow("logout") << u"logout"_s << QByteArray() << true << QByteArray("tok");
        QTest::newRow("get_adv") << u"get_adv"_s
                                 << QByteArray("soft_number=10002&adv_position=adv_position_01") << true
                                 << QByteArray();
        QTest::newRow("get_feedback_url") << u"get_feedback_url"_s << QByteArray() << false << QByteArray();
    }
    void requests_carry_the_expected_body_and_headers()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, body);
        QFETCH(bool, form_type);
        QFETCH(QByteArray, token_header);
        const Operation& op = operations()[operation];
        server.route("POST", op.path, HttpResponse::json(op.success_body));
        op.call(config());
        const HttpRequest request = server.requests_to(op.path).value(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.body, body);
        QCOMPARE(request.header("content-length"), QByteArray::number(body.size()));
        QCOMPARE(request.header("content-type"),
            form_type ? QByteArray("application/x-www-form-urlencoded") : QByteArray());
        QCOMPARE(request.has_header("token"), !token_header.isEmpty());
        QCOMPARE(request.header("token"), token_header);
    }

    void envelope_rules_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("code_ok");
        QTest::newRow("code 1") << 200 << QByteArray(R"({"code":1,"data":{}})") << int(ServiceAnswer::Success)
                                << true;
        QTest::newRow("code 1.0") << 200 << QByteArray(R"({"code":1.0,"data":5})")
                                  << int(ServiceAnswer::Success) << true;
        QTest::newRow("code true") << 200 << QByteArray(R"({"code":true,"data":null})")
                                   << int(ServiceAnswer::Success) << true;
        QTest::newRow("code as text")
            << 200 << QByteArray(R"({"code":"1","data":{}})") << int(ServiceAnswer::Refused) << false;
        QTest::newRow("code 0") << 200 << QByteArray(R"({"code":0,"data":{}})") << int(ServiceAnswer::Refused)
                                << false;
        QTest::newRow("no data") << 200 << QByteArray(R"({"code":1})") << int(ServiceAnswer::Refused) << true;
        QTest::newRow("status 404") << 404 << QByteArray(R"({"code":1,"data":{}})")
                                    << int(ServiceAnswer::Failed) << false;
        QTest::newRow("list at top") << 200 << QByteArray("[1]") << int(ServiceAnswer::Failed) << false;
        QTest::newRow("redirect status kept")
            << 302 << QByteArray(R"({"code":1,"data":{}})") << int(ServiceAnswer::Success) << true;
    }
    void envelope_rules()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        QFETCH(bool, code_ok);
        const ServiceAnswer answer = evaluate_envelope(HttpReply {true, status, body, {}});
        QCOMPARE(int(answer.outcome), outcome);
        QCOMPARE(answer.code_ok, code_ok);
    }

    void data_that_is_not_an_object_fails_with_a_line()
    {
        server.route(
            "POST", u"/soft_desktop/get_web_login_url"_s, HttpResponse::json(R"({"code":1,"data":null})"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^获取登录URL失败: .+"_s));
        QCOMPARE(AuthAPI(config()).get_web_login_url(), std::nullopt);
    }

    void empty_answers_give_no_value_silently_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("result");
        QTest::newRow("login url, empty data")
            << u"get_web_login_url"_s << QByteArray(R"({"code":1,"data":{}})") << u"none"_s;
        QTest::newRow("token not yet issued")
            << u"get_token"_s << QByteArray(R"({"code":1,"data":{"token":""}})") << u"none"_s;
        QTest::newRow("feedback, empty url")
            << u"get_feedback_url"_s << QByteArray(R"({"code":1,"data":{"url":""}})") << u"none"_s;
        QTest::newRow("user info null")
            << u"get_user_info"_s << QByteArray(R"({"code":1,"data":{"user_info":null}})") << u"none"_s;
        QTest::newRow("advertisements, empty list")
            << u"get_adv"_s << QByteArray(R"({"code":1,"data":[]})") << u"[]"_s;
        QTest::newRow("advertisements, null")
            << u"get_adv"_s << QByteArray(R"({"code":1,"data":null})") << u"none"_s;
    }
    void empty_answers_give_no_value_silently()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, body);
        QFETCH(QString, result);
        QTest::failOnWarning(QRegularExpression(u"."_s));
        const Operation& op = operations()[operation];
        server.route("POST", op.path, HttpResponse::json(body));
        QCOMPARE(op.call(config()), result);
    }

    // A token is sent in a header: one with a line break must not add
    // headers of its own to the request.
    void token_with_a_line_break_adds_no_header()
    {
        server.route("POST", u"/logout"_s, HttpResponse::json(R"({"code":1})"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^退出登录失败: .+"_s));
        QVERIFY(!AuthAPI(config()).logout(u"t\r\nX-Injected: 1"_s));
        for (const HttpRequest& request : server.requests())
            QVERIFY(!request.has_header("X-Injected"));
    }

    void without_a_service_address_nothing_is_sent()
    {
        QTest::failOnWarning(QRegularExpression(u"."_s));
        for (const Operation& op : operations())
            QCOMPARE(op.call(ServiceConfig {}), op.failure_result);
        QVERIFY(server.requests().isEmpty());
    }

    // The token travels to this service: never over plain HTTP.
    void plain_http_service_is_refused()
    {
        FakeHttpServer plain;
        plain.route("POST", u"/user/check_login"_s, HttpResponse::json(R"({"code":1})"));
        QVERIFY(plain.start_in_thread());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^检查登录状态失败: .+"_s));
        QVERIFY(!AuthAPI(ServiceConfig {plain.url().toString(), {}}).check_login(u"tok"_s));
        QVERIFY(plain.requests().isEmpty());
    }

    void untrusted_service_is_refused()
    {
        FakeHttpServer impostor;
        impostor.use_tls(ca.untrusted_certificate(), ca.untrusted_key());
        impostor.route("POST", u"/user/check_login"_s, HttpResponse::json(R"({"code":1})"));
        QVERIFY(impostor.start_in_thread());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^检查登录状态失败: .+"_s));
        const ServiceConfig trusting_test_ca {
            impostor.url().toString(), HttpOptions {std::chrono::seconds(10), ca.ca_file()}};
        QVERIFY(!AuthAPI(trusting_test_ca).check_login(u"tok"_s));
        QVERIFY(impostor.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServiceClients)
#include "tst_http_client_services.moc"
