#include "core/online/auth_api.h"

using namespace Qt::StringLiterals;

namespace quorlin {

AuthAPI::AuthAPI(ServiceConfig config)
    : config_(std::move(config))
{
}

std::optional<QString> AuthAPI::get_web_login_url() const
{
    const ServiceAnswer answer = call_service(config_, {u"/soft_desktop/get_web_login_url"_s, {}, {}, false});
    return text_in_data(answer, u"login_url"_s, u"获取登录URL失败"_s);
}

std::optional<QString> AuthAPI::get_custom_url() const
{
    const ServiceAnswer answer = call_service(config_, {u"/soft_desktop/get_custom_url"_s, {}, {}, false});
    return text_in_data(answer, u"url"_s, u"获取需求定制页面链接失败"_s);
}

std::optional<QString> AuthAPI::get_token(const QString& client_nonce) const
{
    const FormFields form {{u"client_type"_s, u"desktop"_s}, {u"client_nonce"_s, client_nonce}};
    const ServiceAnswer answer = call_service(config_, {u"/user/desktop_get_token"_s, form, {}, false});
    return text_in_data(answer, u"token"_s, u"获取Token失败"_s);
}

bool AuthAPI::check_login(const QString& token) const
{
    const FormFields form {{u"token"_s, token}};
    return code_is_success(
        call_service(config_, {u"/user/check_login"_s, form, {}, false}), u"检查登录状态失败"_s);
}

std::optional<QJsonObject> AuthAPI::get_user_info(const QString& token) const
{
    const ServiceAnswer answer
        = call_service(config_, {u"/soft_desktop/get_user_info"_s, {}, token.toUtf8(), true});
    const std::optional<QJsonObject> data = data_object(answer, u"获取用户信息失败"_s);
    if (!data)
        return std::nullopt;
    const QJsonValue user_info = data->value(u"user_info"_s);
    if (!user_info.isObject())
        return std::nullopt;
    return user_info.toObject();
}

bool AuthAPI::logout(const QString& token) const
{
    return code_is_success(
        call_service(config_, {u"/logout"_s, {}, token.toUtf8(), true}), u"退出登录失败"_s);
}

} // namespace quorlin
