#include "support/fake_account_service.h"

using namespace Qt::StringLiterals;

namespace quorlin::test {

FakeAccountService::FakeAccountService()
{
    if (!ca.isValid()) {
        error_ = ca.error();
        return;
    }
    server.use_tls(ca.server_certificate(), ca.server_key());
    answer(
        u"/soft_desktop/get_web_login_url"_s, R"({"code":1,"data":{"login_url":"https://login.test/desk"}})");
    answer(u"/soft_desktop/get_user_info"_s,
        R"({"code":1,"data":{"user_info":{"nickname":"小明","avatar":""}}})");
    answer(u"/user/check_login"_s, R"({"code":1})");
    answer(u"/logout"_s, R"({"code":1})");
    answer(u"/soft_desktop/get_adv"_s, R"({"code":1,"data":[]})");
    issue_token_after(0);
    if (!server.start_in_thread())
        error_ = u"the fake service cannot listen"_s;
}

void FakeAccountService::answer(const QString& path, const QByteArray& body, int status)
{
    server.route("POST", path, HttpResponse::json(body, status));
}

void FakeAccountService::issue_token_after(int pending, const QString& token)
{
    auto remaining = std::make_shared<std::atomic<int>>(pending);
    const QByteArray issued = R"({"code":1,"data":{"token":")" + token.toUtf8() + R"("}})";
    server.route("POST", u"/user/desktop_get_token"_s, [remaining, issued](const HttpRequest&) {
        if ((*remaining)-- > 0)
            return HttpResponse::json(R"({"code":1,"data":{}})");
        return HttpResponse::json(issued);
    });
}

HttpOptions FakeAccountService::http_options() const
{
    return HttpOptions {std::chrono::seconds(10), ca.ca_file()};
}

ServiceConfig FakeAccountService::config(std::chrono::milliseconds timeout) const
{
    HttpOptions options = http_options();
    options.timeout = timeout;
    return ServiceConfig {server.url().toString(), options};
}

AuthManager::Options FakeAccountService::auth_options(const QString& storage_dir) const
{
    AuthManager::Options options;
    options.service = config();
    options.signing_key = SIGNING_KEY;
    options.storage_dir = storage_dir;
    options.poll_interval = std::chrono::milliseconds(50);
    options.poll_timeout = std::chrono::seconds(5);
    return options;
}

} // namespace quorlin::test
