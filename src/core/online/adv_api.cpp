#include "core/online/adv_api.h"

#include "core/base/console.h"

using namespace Qt::StringLiterals;

namespace quorlin {

AdvAPI::AdvAPI(ServiceConfig config)
    : config_(std::move(config))
{
}

std::optional<QJsonValue> AdvAPI::get_adv(const QString& soft_number, const QString& adv_position) const
{
    const FormFields form {{u"soft_number"_s, soft_number}, {u"adv_position"_s, adv_position}};
    const ServiceAnswer answer = call_service(config_, {u"/soft_desktop/get_adv"_s, form, {}, false});
    if (answer.outcome == ServiceAnswer::Failed)
        console_line(u"获取广告失败: "_s + answer.error);
    if (answer.outcome != ServiceAnswer::Success || answer.data.isNull())
        return std::nullopt;
    return answer.data;
}

} // namespace quorlin
