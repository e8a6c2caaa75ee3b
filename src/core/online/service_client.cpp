#include "core/online/service_client.h"

#include "core/base/console.h"
#include "core/base/settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace quorlin {

ServiceConfig service_config_from_settings()
{
    return ServiceConfig {setting_value(Setting::ServiceUrl), http_options_from_settings()};
}

ServiceAnswer evaluate_envelope(const HttpReply& reply)
{
    ServiceAnswer answer;
    if (!reply.answered) {
        answer.error = reply.error;
        return answer;
    }
    if (reply.status >= 400 && reply.status <= 599) {
        answer.error = u"HTTP "_s + QString::number(reply.status);
        return answer;
    }
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body, &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        answer.error = u"无效的JSON: "_s + parse_error.errorString();
        return answer;
    }
    if (!document.isObject()) {
        answer.error = u"无效的JSON: 不是对象"_s;
        return answer;
    }
    const QJsonObject envelope = document.object();
    const QJsonValue code = envelope.value(u"code"_s);
    answer.code_ok = (code.isDouble() && code.toDouble() == 1.0) || (code.isBool() && code.toBool());
    const bool has_data = envelope.contains(u"data"_s);
    answer.data = envelope.value(u"data"_s);
    answer.outcome = answer.code_ok && has_data ? ServiceAnswer::Success : ServiceAnswer::Refused;
    return answer;
}

ServiceAnswer call_service(const ServiceConfig& config, const ServiceCall& call)
{
    if (config.base_url.isEmpty())
        return ServiceAnswer {ServiceAnswer::Refused, false, {}, {}};
    HttpCall http;
    http.method = "POST";
    http.url = QUrl(config.base_url + call.path);
    // Tokens travel to this service, so only ever over TLS.
    if (http.url.scheme() != u"https"_s) {
        ServiceAnswer refused;
        refused.error = u"服务地址必须使用https"_s;
        return refused;
    }
    if (call.form)
        http.body = form_encode(*call.form);
    if (call.form || call.form_content_type)
        http.headers.append({QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")});
    if (call.token_header)
        http.headers.append({QByteArray("token"), *call.token_header});
    return evaluate_envelope(send_http(http, config.http));
}

std::optional<QJsonObject> data_object(const ServiceAnswer& answer, const QString& failure_line,
    const std::function<void(const QString&)>& report)
{
    if (answer.outcome == ServiceAnswer::Failed) {
        report(failure_line + u": "_s + answer.error);
        return std::nullopt;
    }
    if (answer.outcome != ServiceAnswer::Success)
        return std::nullopt;
    if (!answer.data.isObject()) {
        report(failure_line + u": data 不是对象"_s);
        return std::nullopt;
    }
    return answer.data.toObject();
}

std::optional<QString> text_in_data(const ServiceAnswer& answer, const QString& key,
    const QString& failure_line, const std::function<void(const QString&)>& report)
{
    const std::optional<QJsonObject> data = data_object(answer, failure_line, report);
    const QString text = data ? data->value(key).toString() : QString();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

bool code_is_success(const ServiceAnswer& answer, const QString& failure_line)
{
    if (answer.outcome == ServiceAnswer::Failed)
        console_line(failure_line + u": "_s + answer.error);
    return answer.code_ok;
}

} // namespace quorlin
