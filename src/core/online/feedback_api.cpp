#include "core/online/feedback_api.h"

#include "core/base/version.h"
#include "core/records/logger.h"

using namespace Qt::StringLiterals;

namespace quorlin {

FeedbackAPI::FeedbackAPI(ServiceConfig config)
    : config_(std::move(config))
{
}

std::optional<QString> FeedbackAPI::get_feedback_url() const
{
    const ServiceAnswer answer = call_service(config_, {u"/soft_desktop/get_feedback_url"_s, {}, {}, false});
    const auto log_error = [](const QString& line) { qCCritical(quorlin_log()).noquote() << line; };
    const std::optional<QString> base = text_in_data(answer, u"url"_s, u"获取问题反馈链接失败"_s, log_error);
    if (!base)
        return std::nullopt;
    return *base + QLatin1StringView(SOFTWARE_ID);
}

} // namespace quorlin
